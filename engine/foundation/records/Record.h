#pragma once

// What an archive can hold besides plain values. A header that declares a record needs only this file.

#include "engine/foundation/records/Label.h"

namespace Velk
{

class Archive;
class Fields;

/// A record of any number of labelled values.
class Archivable
{
public:
    virtual ~Archivable() = default;
    virtual void Read(Archive& archive) = 0;
    virtual void Write(Archive& archive) const = 0;

    bool operator==(const Archivable&) const = default;
};

/// A value that is stored under a label of its owner's choice.
class SingleLineArchivable
{
public:
    virtual ~SingleLineArchivable() = default;
    virtual void Read(Label label, Archive& archive) = 0;
    virtual void Write(Label label, Archive& archive) const = 0;

    bool operator==(const SingleLineArchivable&) const = default;
};

/// An Archivable whose reading and writing both follow from one list of fields.
class Record : public Archivable
{
public:
    /// Lists the fields in the order of the file. It changes nothing unless `fields` is reading.
    virtual void Describe(Fields& fields) = 0;

    void Read(Archive& archive) final;
    void Write(Archive& archive) const final;

    bool operator==(const Record&) const = default;
};

/// A SingleLineArchivable whose reading and writing both follow from one description.
class SingleLineRecord : public SingleLineArchivable
{
public:
    /// It changes nothing unless `fields` is reading.
    virtual void Describe(Label label, Fields& fields) = 0;

    void Read(Label label, Archive& archive) final;
    void Write(Label label, Archive& archive) const final;

    bool operator==(const SingleLineRecord&) const = default;
};

} // namespace Velk
