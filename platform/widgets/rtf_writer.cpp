#include "platform/widgets/rtf_writer.h"

#include "platform/runtime/gbk_codec.h"

#include <QList>
#include <algorithm>

namespace rtf {
namespace {

class Writer {
public:
    QString run(const RtfDocument& document)
    {
        collectColors(document);
        // The font is named 宋体 in GBK, the usual Chinese font of the target systems.
        out_ += QLatin1String("{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 "
                              "\\'cb\\'ce\\'cc\\'e5;}}\r\n{\\colortbl ;");
        for (const QColor& c : colors_)
            out_ += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
        out_ += QLatin1String("}\r\n\\uc1\\pard\\plain\\f0");
        needDelimiter_ = true;
        for (const RtfRun& run : document.runs()) {
            setFormat(run.format);
            for (const QChar c : run.text)
                character(c);
        }
        out_ += QLatin1String("}");
        return out_;
    }

private:
    void collectColors(const RtfDocument& document)
    {
        for (const RtfRun& run : document.runs()) {
            const QRgb rgb = run.format.color.rgb();
            // Distinct RGB values in order of first use; alpha is ignored, as in RtfCharFormat's
            // comparison.
            if (std::none_of(colors_.cbegin(), colors_.cend(), [rgb](const QColor& c) { return c.rgb() == rgb; }))
                colors_.append(QColor::fromRgb(rgb));
        }
    }

    int colorIndex(const QColor& color) const
    {
        for (int i = 0; i < colors_.size(); ++i) {
            if (colors_.at(i).rgb() == color.rgb())
                return i + 1;
        }
        return 0;
    }

    void word(const QString& w)
    {
        out_ += w;
        needDelimiter_ = true;
    }

    void setFormat(const RtfCharFormat& f)
    {
        // Colour and size are written for the first run whatever they are; the toggles are written
        // only when they differ from current_. Example: a first run that is bold, 12 pt and in the
        // first table colour gives \cf1\fs24\b.
        if (first_ || f.color.rgb() != current_.color.rgb())
            word(QStringLiteral("\\cf%1").arg(colorIndex(f.color)));
        if (first_ || f.halfPoints != current_.halfPoints)
            word(QStringLiteral("\\fs%1").arg(std::max(1, f.halfPoints)));
        if (f.bold != current_.bold)
            word(f.bold ? QStringLiteral("\\b") : QStringLiteral("\\b0"));
        if (f.underline != current_.underline)
            word(f.underline ? QStringLiteral("\\ul") : QStringLiteral("\\ulnone"));
        if (f.strike != current_.strike)
            word(f.strike ? QStringLiteral("\\strike") : QStringLiteral("\\strike0"));
        current_ = f;
        first_ = false;
    }

    void literal(QChar c)
    {
        // Example: after \b, "x" is written as " x", so it does not become \bx.
        if (needDelimiter_)
            out_ += u' ';
        out_ += c;
        needDelimiter_ = false;
    }

    void character(QChar c)
    {
        const char16_t u = c.unicode();
        if (u == u'\n') {
            out_ += QLatin1String("\\par\r\n");
            needDelimiter_ = false;
        } else if (u == u'\t') {
            word(QStringLiteral("\\tab"));
        } else if (u == u'\\' || u == u'{' || u == u'}') {
            out_ += u'\\';
            out_ += c;
            needDelimiter_ = false;
        } else if (u >= 0x20 && u < 0x7F) {
            literal(c);
        } else {
            const QByteArray bytes = gbk::encode(QString(c));
            if (bytes == "?") {
                // Outside GBK: the Unicode value, with "?" for readers that lack \u.
                out_ += QStringLiteral("\\u%1?").arg(u > 0x7FFF ? int(u) - 0x10000 : int(u));
            } else {
                // Each GBK byte is written as a lowercase \'hh escape.
                static const char hex[] = "0123456789abcdef";
                for (const char b : bytes) {
                    const auto v = static_cast<unsigned char>(b);
                    out_ += QLatin1String("\\'");
                    out_ += QLatin1Char(hex[v >> 4]);
                    out_ += QLatin1Char(hex[v & 15]);
                }
            }
            needDelimiter_ = false;
        }
    }

    QString out_;
    QList<QColor> colors_;
    RtfCharFormat current_;  // what \plain leaves in force
    bool first_ = true;
    bool needDelimiter_ = false;
};

}  // namespace

QString write(const RtfDocument& document) { return Writer().run(document); }

}  // namespace rtf
