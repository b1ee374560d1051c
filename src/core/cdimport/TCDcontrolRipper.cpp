/*
 * Forwards each IRipper call to the one TCDcontrol it was given, so the rip, its cancel, its
 * errors and its report all come from that object.
 */
#include "core/cdimport/TCDcontrolRipper.h"

#include "core/cdimport/TCDcontrol.h"

TResult TCDcontrolRipper::RipTrack(const QString& fileName, int track) {
    return cd_.RipTrack(fileName, track);
}

void TCDcontrolRipper::CancelRip() { cd_.CancelRip(); }

// Replaces whatever rip-done notification the TCDcontrol held before.
void TCDcontrolRipper::SetOnRipDone(TNotification notification) {
    cd_.OnRipDone = std::move(notification);
}

QString TCDcontrolRipper::RipError() const { return cd_.RipError(); }

QString TCDcontrolRipper::RipReport() const { return cd_.RipReport(); }

bool TCDcontrolRipper::IsDataTrack(int track) const { return cd_.IsDataTrack(track); }
