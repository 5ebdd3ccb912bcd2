/*
 * Gives the fixed column headings and widths, and the text each cell has at load.
 */
#include "fetch/course_table.h"

namespace coursetable {

const QVector<Column>& columns()
{
    // Built once on first call; the widths add up to 11400 twips.
    static const QVector<Column> all = {
        {QStringLiteral("序号"), 400},     {QStringLiteral("服务器"), 800},   {QStringLiteral("书名称"), 1800},
        {QStringLiteral("册名称"), 1800},  {QStringLiteral("课名称"), 1800},  {QStringLiteral("下载状态"), 800},
        {QStringLiteral("目标地址"), 4000},
    };
    return all;
}

QString cell(int row, int column)
{
    // Column 0 holds the row number and column 1 names the server in rows 1 and 2; every other
    // cell starts empty.
    if (column == 0)
        return QString::number(row);
    if (column == 1 && row == 1)
        return QStringLiteral("Tovik1");
    if (column == 1 && row == 2)
        return QStringLiteral("Tovik2");
    return {};
}

}  // namespace coursetable
