/*
 * Converts between text and numbers under the rules of 16-bit Integer and 32-bit Long. cInt and
 * cLng round half to even, then range-check and raise overflow. cDbl takes a whole trimmed text,
 * trying &H and &O literals before the C locale, and raises type mismatch otherwise. val reads the
 * longest numeric prefix and never raises.
 */
#include "platform/runtime/conversions.h"

#include "platform/runtime/vb_error.h"

#include <QLocale>
#include <cmath>

namespace vb {
namespace {

double roundHalfEven(double value)
{
    // The default floating-point rounding mode rounds half to even.
    return std::nearbyint(value);
}

// Accepts only '&', then H or O in either case, then at least one digit. For example "&HFFFF" is
// 65535, which fits 16 bits and so becomes -1, while "&H10000" stays 65536.
bool parseRadix(const QString& t, double* out)
{
    if (t.size() < 3 || t[0] != u'&')
        return false;
    const QChar kind = t[1].toUpper();
    int base = 0;
    if (kind == u'H')
        base = 16;
    else if (kind == u'O')
        base = 8;
    else
        return false;
    bool ok = false;
    const qulonglong v = t.mid(2).toULongLong(&ok, base);
    if (!ok || v > 0xFFFFFFFFull)
        return false;
    // Hex and octal literals are 16-bit when they fit, 32-bit otherwise, and signed.
    if (v <= 0xFFFF)
        *out = static_cast<qint16>(v);
    else
        *out = static_cast<qint32>(v);
    return true;
}

}  // namespace

qint16 cInt(double value)
{
    const double r = roundHalfEven(value);
    // The test is written negated so that NaN, which fails every comparison, raises overflow too.
    // For example 32767.5 rounds to 32768 and raises, while 2.5 gives 2.
    if (!(r >= -32768.0 && r <= 32767.0))
        raise(kOverflow);
    return static_cast<qint16>(r);
}

qint32 cLng(double value)
{
    const double r = roundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        raise(kOverflow);
    return static_cast<qint32>(r);
}

double cDbl(const QString& text)
{
    const QString t = text.trimmed();
    double v = 0;
    if (parseRadix(t, &v))
        return v;
    bool ok = false;
    // The C locale fixes '.' as the decimal point whatever the user's locale; an empty text fails
    // here.
    v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        raise(kTypeMismatch);
    return v;
}

double val(const QString& text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            digits += c;
    }
    double v = 0;
    if (digits.startsWith(u'&') && digits.size() > 1) {
        // Any letter other than H picks base 8 only for the scan; parseRadix then rejects it, so
        // "&X7" and a bare "&H" give 0.
        const int base = digits[1].toUpper() == u'H' ? 16 : 8;
        qsizetype end = 2;
        while (end < digits.size()) {
            bool ok = false;
            QString(digits[end]).toInt(&ok, base);
            if (!ok)
                break;
            ++end;
        }
        return parseRadix(digits.left(end), &v) ? v : 0.0;
    }
    // Longest prefix of the form [+-]digits[.digits][(e|d)[+-]digits].
    qsizetype i = 0;
    const qsizetype n = digits.size();
    auto isDigit = [&](qsizetype k) { return k < n && digits[k] >= u'0' && digits[k] <= u'9'; };
    if (i < n && (digits[i] == u'+' || digits[i] == u'-'))
        ++i;
    qsizetype mantissa = 0;
    while (isDigit(i)) {
        ++i;
        ++mantissa;
    }
    if (i < n && digits[i] == u'.') {
        ++i;
        while (isDigit(i)) {
            ++i;
            ++mantissa;
        }
    }
    if (mantissa == 0)
        return 0.0;
    qsizetype end = i;
    // An exponent counts only with at least one digit: "1e" and "1e+" read as 1, and "1d2" as 100.
    if (i < n && (digits[i].toLower() == u'e' || digits[i].toLower() == u'd')) {
        qsizetype j = i + 1;
        if (j < n && (digits[j] == u'+' || digits[j] == u'-'))
            ++j;
        if (isDigit(j)) {
            while (isDigit(j))
                ++j;
            end = j;
        }
    }
    QString number = digits.left(end);
    number.replace(u'd', u'e').replace(u'D', u'e');
    v = QLocale::c().toDouble(number);
    return std::isfinite(v) ? v : 0.0;
}

QString numberText(double value)
{
    // Whole values below 1e15 in size print through qint64, so -0.0 gives "0". Other values take
    // 15 significant digits, so 2.5 gives "2.5".
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

}  // namespace vb
