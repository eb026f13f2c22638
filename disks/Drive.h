#pragma once
// The disk and volume list: one record per whole disk or volume, in one global
// singly linked list rebuilt by the volume-list thread.
#include <QString>
#include <QByteArray>
#include <cstdint>

struct Drive
{
    char szDevicePath[128];
    char szMediaName[64];
    int64_t llSize;
    uint32_t dwMediaType;
    uint8_t bRemovable;
    int64_t llStartSector;
    int64_t llSectorCount;
    char16_t wszPartitionName[128];
    uint8_t nFileSystem;
    uint32_t dwId;
    uint32_t dwParentId;
    char16_t wszVolumeName[128];
    char szSizeText[32];
    uint32_t dwSectorSize;
    uint8_t bBootVolume;
    uint32_t dwNameLength;
    uint8_t nPartitionType;
    char szDeviceIdentifier[24];
    uint8_t bFreeSpace;
    Drive *pNext;
    uint8_t bCoreStorage;
    char szSerialNumber[128];
    char szUSBDeviceInfo[128];
    char szPhysicalDevicePath[128];
    uint8_t bCoreStorageVolume;
    char szLogicalVolumeUUID[64];
    uint8_t bUnlocked;
    char szLogicalVolumeGroupUUID[64];
    char szAPFSContainer[24];
    char szAPFSContainerUUID[64];
    int64_t llAPFSFreeSpace;
    char szAPFSPhysicalStore[24];
    int64_t llAPFSContainerSize;
    char szAPFSVolumeUUID[64];
    char szAPFSMountPoint[64];
    uint8_t bAPFSEncrypted;
    uint8_t bAPFSLocked;
};

extern Drive *pDriveListStart;
extern Drive *pDriveListEnd;
extern uint32_t dwGlobalId;
extern uint32_t SECTSIZE;

/// A zero-filled record (calloc); release with free().
Drive *newDrive();
/// Frees every record and empties the list.
void freeDriveList();
/// Appends behind the last record found by walking the list; pDriveListEnd is
/// not moved (the volume builders' rule). Works on an empty list too.
void appendAtTail(Drive *record);
/// The last record, walking from the head; null for an empty list.
Drive *lastDrive();

/// Copies text into a fixed 8-bit field, cut to the field's width less one so
/// the NUL always fits.
void setField(char *field, size_t width, const QByteArray &text);
template <size_t N> inline void setField(char (&field)[N], const QByteArray &text) { setField(field, N, text); }
/// Reads a fixed 8-bit field up to its NUL or its width.
QByteArray fieldText(const char *field, size_t width);
template <size_t N> inline QByteArray fieldText(const char (&field)[N]) { return fieldText(field, N); }

/// Stores a name in a 128-unit UTF-16 field (zero-padded, cut at 128 units);
/// returns the byte length stored (2 x units).
uint32_t setWideName(char16_t (&field)[128], const QString &name);
/// Reads a 128-unit UTF-16 field up to its first zero unit.
QString wideName(const char16_t (&field)[128]);

/// The size text of sectors x sectorSize bytes, binary units cut to two
/// decimals ("465.76 GB", "500  GB"), written NUL-terminated into text (32 bytes).
void GetSizeString(long long sectors, unsigned char *text, unsigned int sectorSize);
QString sizeString(long long sectors, unsigned int sectorSize);

/// Reads length bytes at sector x SECTSIZE of a raw device path ("/dev/rdisk2");
/// bytes read, 0 at the end, -1 when it cannot be opened or read.
long long ReadDisk(const unsigned char *devicePath, long long sector, unsigned char *buffer, long long length);
int ReadDiskForUnicode(const QString &devicePath, long long sector, unsigned char *buffer, unsigned long length);

/// True for a BSD name of the form disk<N> or disk<N>s<M>[s<K>...]; every
/// identifier taken from tool output is checked with it before use.
bool isBsdName(const QString &name);
/// The whole-disk part of an identifier: "disk10s2" -> "disk10". Empty when
/// the text is no BSD name.
QString wholeDiskName(const QString &identifier);
/// True for "/dev/disk<N>[s<M>...]" and "/dev/rdisk<N>[s<M>...]".
bool isDevicePath(const QString &path);
