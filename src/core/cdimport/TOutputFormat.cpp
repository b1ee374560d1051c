/*
 * Turns an import's output format into the panel text, giving the sample rate in kHz with three
 * decimals in the user's locale.
 */
#include "core/cdimport/TOutputFormat.h"

#include <QLocale>

QString OutputFormatText(const TOutputFormat& format) {
    if (format.AudioFormat == sfmp3)
        return QString("Mp3 %1kbit/s").arg(format.BitRate);
    return QString("Wav %1Bit, %2Khz")
        .arg(format.BitDepth)
        .arg(QLocale().toString(format.SampleRate / 1000.0, 'f', 3));
}
