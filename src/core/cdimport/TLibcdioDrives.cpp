/*
 * Lists CD drives and BIN/CUE images as one numbered list, which is built when the object is made
 * and can be replaced by UseDrives. Each query takes a drive number as an index into that list. It
 * reopens the disc through libcdio every time, so a changed disc is seen, and answers with a
 * neutral value (null, -1, empty, false) when the number or the disc is not usable.
 */
#include "core/cdimport/TLibcdioDrives.h"

#include "core/cdimport/TCdDisc.h"
#include "core/cdimport/TCdTrackSource.h"
#include "core/cdimport/TCddbDiscId.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <cdio/cdtext.h>
#include <cdio/logging.h>
#include <cdio/mmc.h>

namespace {
// These are raw audio bytes per sector, so a track of 1000 sectors is 1000 × 2352 = 2,352,000
// bytes long.
constexpr qint64 sectorBytes = CDIO_CD_FRAMESIZE_RAW;

// libcdio prints warnings about every empty drive and odd image; the user cannot act on them.
void DropLibraryMessage(cdio_log_level_t, const char*) {}

// trimmed() drops the blanks around the drive's vendor and model text.
QString FromLatin1Field(const char* field) { return QString::fromLatin1(field).trimmed(); }
} // namespace

TLibcdioDrives::TLibcdioDrives(const QString& imagesFolder, bool includePhysicalDrives)
    : TLibcdioDrives(QStringList{imagesFolder}, includePhysicalDrives) {}

TLibcdioDrives::TLibcdioDrives(const QStringList& imagesFolders, bool includePhysicalDrives)
    : imagesFolders_(imagesFolders), includePhysicalDrives_(includePhysicalDrives) {
    // libcdio's log handler is process-wide, so every instance sets the same silent handler.
    cdio_log_set_handler(DropLibraryMessage);
    // The drive numbers used by every other method are positions in this list.
    drives_ = FindDrives();
}

QList<TCdDrive> TLibcdioDrives::FindDrives() const {
    QList<TDrive> found;
    // Physical drives come first and images follow in folder order, so an image's number depends
    // on how many drives the machine has.
    if (includePhysicalDrives_)
        AddPhysicalDrives(found);
    for (const QString& folder : imagesFolders_)
        AddImages(folder, found);
    return found;
}

void TLibcdioDrives::UseDrives(const QList<TCdDrive>& drives) { drives_ = drives; }

void TLibcdioDrives::AddPhysicalDrives(QList<TDrive>& drives) {
    char** devices = cdio_get_devices(DRIVER_DEVICE);
    // The loop stops on a null list as well as at the list's null terminator.
    for (char** device = devices; device && *device; ++device) {
        TDrive drive{QString::fromLocal8Bit(*device), false, {QString::fromLocal8Bit(*device), {}, {}}};
        TCdioHandle cdio(cdio_open(*device, DRIVER_DEVICE));
        cdio_hwinfo_t hardware{};
        // A drive that cannot be opened, or that gives no hardware info, is still listed, with an
        // empty vendor and product.
        if (cdio && cdio_get_hwinfo(cdio.get(), &hardware)) {
            drive.Info.Vendor = FromLatin1Field(hardware.psz_vendor);
            drive.Info.Product = FromLatin1Field(hardware.psz_model);
        }
        drives.append(drive);
    }
    // The device list is freed only after each name has been copied into a QString.
    cdio_free_device_list(devices);
}

void TLibcdioDrives::AddImages(const QString& imagesFolder, QList<TDrive>& drives) {
    const QDir folder(imagesFolder);
    // The list is sorted by name, so images keep the same numbers between runs as long as the
    // folder is unchanged.
    const QStringList cueFiles = folder.entryList({"*.cue"}, QDir::Files, QDir::Name);
    for (const QString& cueFile : cueFiles) {
        // completeBaseName keeps the inner dots: "Album.disc1.cue" looks for "Album.disc1.bin".
        const QString baseName = QFileInfo(cueFile).completeBaseName();
        // libcdio takes the samples from the .bin named like the .cue, not from its FILE line.
        if (!QFileInfo::exists(folder.filePath(baseName + ".bin")))
            continue;
        // The same folder given twice, or a user's copy of a shipped image, is listed once.
        const bool listed = std::any_of(drives.cbegin(), drives.cend(), [&](const TDrive& drive) {
            // Only the file name is compared, not the folder, so the first folder that holds a
            // given .cue name wins.
            return drive.IsImage && drive.Info.Name == cueFile;
        });
        if (!listed)
            drives.append({folder.filePath(cueFile), true, {cueFile, "Disc image", baseName}});
    }
}

const TLibcdioDrives::TDrive* TLibcdioDrives::Find(int drive) const {
    // A number below 0, or at or past the count, gives null; callers turn that into their neutral
    // answer.
    return drive >= 0 && drive < drives_.size() ? &drives_[drive] : nullptr;
}

TCdioHandle TLibcdioDrives::OpenDisc(int drive) const {
    const TDrive* found = Find(drive);
    if (!found)
        return nullptr;
    const QByteArray path = QFile::encodeName(found->Path);
    // An image is opened by the path of its .cue with the BIN/CUE driver, and a drive by its
    // device name.
    return TCdioHandle(cdio_open(path.constData(), found->IsImage ? DRIVER_BINCUE : DRIVER_DEVICE));
}

std::optional<TCdDriveInfo> TLibcdioDrives::Info(int drive) {
    const TDrive* found = Find(drive);
    if (!found)
        return std::nullopt;
    return found->Info;
}

bool TLibcdioDrives::IsDoorOpen(int drive) {
    const TDrive* found = Find(drive);
    if (!found || found->IsImage)
        return false;
    TCdioHandle cdio = OpenDisc(drive);
    // 1 is an open tray; drives that cannot tell answer with an error code below 0.
    return cdio && mmc_get_tray_status(cdio.get()) == 1;
}

int TLibcdioDrives::TrackCount(int drive) {
    TCdioHandle cdio = OpenDisc(drive);
    // -1 when there is no readable disc, so that case is distinct from a disc with 0 tracks.
    return cdio ? TCdDisc(cdio.get()).TrackCount() : -1;
}

qint64 TLibcdioDrives::TrackLength(int drive, int track) {
    TCdioHandle cdio = OpenDisc(drive);
    if (!cdio)
        return -1;
    const TCdDisc disc(cdio.get());
    // Track numbers here are 0-based. A data track has no PCM length and also gives -1.
    if (track < 0 || track >= disc.TrackCount() || !disc.IsAudio(track))
        return -1;
    return disc.SectorCount(track) * sectorBytes;
}

QString TLibcdioDrives::CddbId(int drive) {
    TCdioHandle cdio = OpenDisc(drive);
    if (!cdio)
        return {};
    const TCdDisc disc(cdio.get());
    // The id is computed from each track's start offset and the lead-out offset.
    return TCddbDiscId::Compute(disc.TrackOffsets(), disc.LeadOutOffset());
}

TCdText TLibcdioDrives::CdText(int drive) {
    TCdText text;
    TCdioHandle cdio = OpenDisc(drive);
    if (!cdio)
        return text;
    // Owned by the CdIo_t; libcdio hands its fields over as UTF-8.
    cdtext_t* cdtext = cdio_get_cdtext(cdio.get());
    if (!cdtext)
        return text;
    auto field = [cdtext](cdtext_field_t kind, track_t track) {
        // A field the disc lacks arrives as null and becomes an empty string.
        return QString::fromUtf8(cdtext_get_const(cdtext, kind, track)).trimmed();
    };
    // CD-Text track 0 holds the fields for the whole disc.
    text.Album = field(CDTEXT_FIELD_TITLE, 0);
    text.Performer = field(CDTEXT_FIELD_PERFORMER, 0);
    // CD-Text is keyed by the disc's own track numbers, which start at the first track number.
    // Loop index 0 therefore reads track `first`, usually 1.
    const track_t first = cdio_get_first_track_num(cdio.get());
    const int count = TCdDisc(cdio.get()).TrackCount();
    // Every track, data tracks included, gets a title entry, so TrackTitles[i] belongs to track
    // index i.
    for (int track = 0; track < count; ++track)
        text.TrackTitles.append(field(CDTEXT_FIELD_TITLE, track_t(first + track)));
    return text;
}

std::unique_ptr<IPcmSource> TLibcdioDrives::OpenTrack(int drive, int track, TCdReadMode mode) {
    TCdioHandle cdio = OpenDisc(drive);
    if (!cdio)
        return nullptr;
    const TCdDisc disc(cdio.get());
    if (track < 0 || track >= disc.TrackCount() || !disc.IsAudio(track))
        return nullptr;
    const lsn_t firstSector = disc.FirstSector(track);
    const int sectorCount = disc.SectorCount(track);
    // The open handle moves into the source, which reads the track's sectors from `firstSector`
    // for `sectorCount` sectors.
    return TCdTrackSource::Open(std::move(cdio), firstSector, sectorCount, mode);
}
