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
  QByteArray raw;  // the line as read, written back unchanged; empty for a new or changed record
};

struct ParsedStore {
  std::vector<Record> records;  // every readable record, in file order
  int unreadableLines = 0;      // lines that are neither blank nor a record
};
ParsedStore ParseStore(const QByteArray& bytes);
// The readable records alone.
std::vector<Record> ParseRecords(const QByteArray& bytes);

// The line a record is written as: its bytes as read, or the record formatted anew.
std::optional<QByteArray> RecordLine(const Record& record);

// A value as the file holds it; nothing for values the format cannot hold.
std::optional<QByteArray> FormatValue(const QVariant& value);

// One line without its line end; nothing when the record cannot be written faithfully.
std::optional<QByteArray> FormatRecord(const Record& record);

}  // namespace shell::packformat
