/*
 * Maps run-time error numbers to their descriptions and builds the exception that carries both.
 * The one-argument constructor and raise() look the text up through errorDescription(), while the
 * two-argument constructor takes a caller's own text, as the grammar parser does for its file
 * errors. Either way what() is composed once, at construction, from the number and the text.
 */
#include "platform/runtime/vb_error.h"

#include <QHash>

namespace vb {

QString errorDescription(int number)
{
    // A function-local static, so the table is built once, on the first call, and C++ makes that
    // first initialisation thread-safe.
    static const QHash<int, QString> texts = {
        {3, QStringLiteral("无 Return 的 GoSub")},
        {5, QStringLiteral("无效的过程调用或参数")},
        {6, QStringLiteral("溢出")},
        {7, QStringLiteral("内存不足")},
        {9, QStringLiteral("下标越界")},
        {10, QStringLiteral("该数组被固定或暂时锁定")},
        {11, QStringLiteral("除数为零")},
        {13, QStringLiteral("类型不匹配")},
        {14, QStringLiteral("字符串空间不足")},
        {28, QStringLiteral("堆栈空间不足")},
        {35, QStringLiteral("子程序或函数未定义")},
        {48, QStringLiteral("加载 DLL 时出错")},
        {51, QStringLiteral("内部错误")},
        {52, QStringLiteral("错误的文件名或号码")},
        {53, QStringLiteral("文件未找到")},
        {54, QStringLiteral("错误的文件方式")},
        {55, QStringLiteral("文件已打开")},
        {57, QStringLiteral("设备 I/O 错误")},
        {58, QStringLiteral("文件已存在")},
        {59, QStringLiteral("记录的长度错误")},
        {61, QStringLiteral("磁盘已满")},
        {62, QStringLiteral("输入超出文件尾")},
        {63, QStringLiteral("记录号错误")},
        {67, QStringLiteral("文件过多")},
        {68, QStringLiteral("设备不可用")},
        {70, QStringLiteral("拒绝的权限")},
        {71, QStringLiteral("磁盘未准备好")},
        {74, QStringLiteral("不能用其他磁盘机重命名")},
        {75, QStringLiteral("路径/文件访问错误")},
        {76, QStringLiteral("路径未找到")},
        {91, QStringLiteral("对象变量或 With 块变量未设置")},
        {92, QStringLiteral("For 循环没有被初始化")},
        {93, QStringLiteral("无效的模式字符串")},
        {94, QStringLiteral("无效使用 Null")},
        {380, QStringLiteral("无效属性值")},
        {424, QStringLiteral("要求对象")},
        {429, QStringLiteral("ActiveX 部件不能创建对象")},
        {438, QStringLiteral("对象不支持该属性或方法")},
        {440, QStringLiteral("自动化错误")},
        {32755, QStringLiteral("选定了“取消”")},
    };
    const auto it = texts.constFind(number);
    // A number missing from the table, such as 1000, gets the generic text rather than an empty
    // one, so what() always has a description after the number.
    return it != texts.constEnd() ? *it : QStringLiteral("应用程序定义的错误或对象定义的错误");
}

VbError::VbError(int number) : VbError(number, errorDescription(number)) {}

// what_ is declared after number_ and description_, so both are set when it is composed: 53 gives
// "53 " followed by its text. Holding it as a std::string keeps the pointer what() returns valid
// for the exception's lifetime.
VbError::VbError(int number, QString description)
    : number_(number), description_(std::move(description)),
      what_(QStringLiteral("%1 %2").arg(number_).arg(description_).toStdString())
{
}

void raise(int number)
{
    // Thrown by value; a handler catches VbError, or std::exception, and reads number() and
    // description().
    throw VbError(number);
}

}  // namespace vb
