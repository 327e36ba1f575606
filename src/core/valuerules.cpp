#include "valuerules_p.h"

namespace Varnel {
namespace impl {

namespace {

// QStringView::trimmed() without its call for the usual value, written with no blanks
// around it: every number and truth value of an episode goes through here.
QStringView trimmedView(const QString &text)
{
    const QStringView view(text);
    if (view.isEmpty() || (!view.front().isSpace() && !view.back().isSpace()))
        return view;
    return view.trimmed();
}

// A case-insensitive match of @p word with @p known (lower-case ASCII); the lengths are
// compared first, which settles nearly every mismatch.
bool isWord(QStringView word, QLatin1String known)
{
    return word.size() == known.size() && word.compare(known, Qt::CaseInsensitive) == 0;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Digits only, at least one; @p maxDigits keeps the value inside the target type with
// room to spare, so no overflow check is needed afterwards.
bool allDigits(QStringView text, int maxDigits)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return false;
    for (QChar c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

qint64 digitsValue(QStringView text)
{
    qint64 value = 0;
    for (QChar c : text)
        value = value * 10 + (c.unicode() - '0');
    return value;
}

// "12", "12.5", ".5" and "12." as a double; std::nullopt for anything else.
std::optional<double> decimalOf(QStringView text)
{
    // One pass: the digits as one integer and where the dot stands.
    qsizetype dot = -1;
    qint64 digits = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('.') && dot < 0)
            dot = i;
        else if (!isDigit(c))
            return std::nullopt;
        else if (i < 16)
            digits = digits * 10 + (c.unicode() - '0');
    }
    const qsizetype wholeDigits = dot < 0 ? text.size() : dot;
    const qsizetype fractionDigits = dot < 0 ? 0 : text.size() - dot - 1;
    if (wholeDigits + fractionDigits == 0 || wholeDigits > 15 || fractionDigits > 15)
        return std::nullopt;
    // With at most 15 digits the digits and the power of ten are exact doubles, so one
    // division rounds the way a full conversion would, at a fraction of its cost.
    if (wholeDigits + fractionDigits <= 15) {
        static const double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        return double(digits) / powers[fractionDigits];
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> readDuration(const QString &text)
{
    const QStringView trimmed = trimmedView(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    // The fields are walked in place: every episode has a duration, and splitting made a
    // list for each.
    double seconds = 0;
    qsizetype start = 0;
    for (int field = 0;; ++field) {
        if (field == 3)
            return std::nullopt;
        const qsizetype colon = trimmed.indexOf(QLatin1Char(':'), start);
        const bool last = colon < 0;
        const QStringView part = trimmed.mid(start, last ? -1 : colon - start);
        std::optional<double> value;
        if (last)
            value = decimalOf(part);
        else if (allDigits(part, 9))
            value = double(digitsValue(part));
        if (!value)
            return std::nullopt;
        // 1:75 could mean 135 seconds or be a typing slip; a guess would be a wrong number.
        if (field > 0 && *value >= 60)
            return std::nullopt;
        seconds = seconds * 60 + *value;
        if (last)
            return seconds;
        start = colon + 1;
    }
}

std::optional<int> readCount(const QString &text)
{
    const QStringView trimmed = trimmedView(text);
    if (!allDigits(trimmed, 9))
        return std::nullopt;
    return int(digitsValue(trimmed));
}

std::optional<int> readInteger(const QString &text)
{
    const QStringView trimmed = trimmedView(text);
    if (trimmed.startsWith(QLatin1Char('-'))) {
        const std::optional<int> magnitude = readCount(trimmed.mid(1).toString());
        if (!magnitude)
            return std::nullopt;
        return -*magnitude;
    }
    return readCount(text);
}

std::optional<qint64> readBigCount(const QString &text)
{
    const QStringView trimmed = trimmedView(text);
    if (!allDigits(trimmed, 18))
        return std::nullopt;
    return digitsValue(trimmed);
}

std::optional<double> readDecimal(const QString &text)
{
    return decimalOf(trimmedView(text));
}

std::optional<bool> readYesNo(const QString &text)
{
    const QStringView word = trimmedView(text);
    if (isWord(word, QLatin1String("yes"))
        || isWord(word, QLatin1String("true")))
        return true;
    if (isWord(word, QLatin1String("no"))
        || isWord(word, QLatin1String("false")))
        return false;
    return std::nullopt;
}

std::optional<bool> readTrueFalse(const QString &text)
{
    const QStringView word = trimmedView(text);
    if (isWord(word, QLatin1String("true")))
        return true;
    if (isWord(word, QLatin1String("false")))
        return false;
    return std::nullopt;
}

std::optional<bool> readExplicit(const QString &text)
{
    const QStringView word = trimmedView(text);
    if (isWord(word, QLatin1String("explicit")))
        return true;
    if (isWord(word, QLatin1String("clean")))
        return false;
    return readYesNo(text);
}

QStringList splitList(const QString &text)
{
    QStringList list;
    const QList<QStringView> parts = QStringView(text).split(QLatin1Char(','));
    for (QStringView part : parts) {
        const QStringView word = part.trimmed();
        if (!word.isEmpty())
            list.append(word.toString());
    }
    return list;
}

} // namespace impl
} // namespace Varnel
