#pragma once
// The volume a results window scans. The window keeps its own copy of the
// Drive record: the drive list is freed and rebuilt on every disk change, so
// a pointer into it may not outlive the next refresh.
#include <QString>

#include <memory>

class ScanVolume
{
public:
    ScanVolume() = default;
    /// Copies the record `drive` points at (a Drive); null gives an empty volume.
    explicit ScanVolume(const void *drive);

    /// BSD name of the volume ("disk1s2"); empty when unknown.
    QString identifier() const { return m_identifier; }
    /// The record's boot-volume flag (mounted at "/").
    bool bootFlag() const { return m_bootFlag; }
    /// The private copy, handed to the workers as their Drive record.
    void *record() const { return m_record.get(); }

private:
    std::shared_ptr<void> m_record;
    QString m_identifier;
    bool m_bootFlag = false;
};
