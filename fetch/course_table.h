#pragma once
// The course download table as it loads: 200 rows under a header row, seven columns with
// their headings and widths, the row numbers, and the two servers in rows 1 and 2. Nothing
// changes it afterwards.

#include <QString>
#include <QVector>

namespace coursetable {

constexpr int kRows = 201;  // the header row and rows 1 to 200

struct Column {
    QString heading;
    int width;  // twips
};

// Columns 0 to 6.
const QVector<Column>& columns();

// The text of a cell below the header row (row 1 to 200) at load.
QString cell(int row, int column);

}  // namespace coursetable
