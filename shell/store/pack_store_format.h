#pragma once
// The record format of the pack store file, apart from the file handling.
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace shell::packformat {

struct Record {
  QString owner;
  QString key;
  QVariant value;
};

// Every readable record of the file's bytes, in file order; unreadable lines are skipped.
std::vector<Record> ParseRecords(const QByteArray& bytes);

// A value as the file holds it; nothing for values the format cannot hold.
std::optional<QByteArray> FormatValue(const QVariant& value);

// One line without its line end; nothing when the record cannot be written faithfully.
std::optional<QByteArray> FormatRecord(const Record& record);

}  // namespace shell::packformat
