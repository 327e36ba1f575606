#include "tools.h"

#include "personimpl.h"

#include <vxcharsets.h>

#include <QRegularExpression>

namespace Varnel {

QString resolveEntities(const QString &str)
{
    return VxCharsets::resolveEntities(str);
}

namespace {

// One pass over the text replacing each special character by its entity. Equivalent to
// the replacements one character at a time with '&' first (entities produced for the
// later characters are never escaped again), but without five scans and copies.
QString escapeChars(const QString &str, bool withGtAndApos)
{
    qsizetype extra = 0;
    for (const QChar c : str) {
        switch (c.unicode()) {
        case '&': extra += 4; break;
        case '"': extra += 5; break;
        case '<': extra += 3; break;
        case '>': if (withGtAndApos) extra += 3; break;
        case '\'': if (withGtAndApos) extra += 5; break;
        default: break;
        }
    }
    if (extra == 0)
        return str;
    QString out;
    out.reserve(str.size() + extra);
    for (const QChar c : str) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>':
            if (withGtAndApos)
                out += QLatin1String("&gt;");
            else
                out += c;
            break;
        case '\'':
            if (withGtAndApos)
                out += QLatin1String("&apos;");
            else
                out += c;
            break;
        default: out += c; break;
        }
    }
    return out;
}

} // namespace

QString escapeSpecialCharacters(const QString &strp)
{
    return escapeChars(strp, true).trimmed();
}

QString convertNewlines(const QString &strp)
{
    QString str(strp);
    str.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    return str;
}

QString plainTextToHtml(const QString &plainText)
{
    QString str = escapeChars(plainText, false);
    str.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    return str.trimmed();
}

QString htmlToPlainText(const QString &html)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*?>"));
    QString str(html);
    str.remove(tags);
    str = resolveEntities(str);
    return str.trimmed();
}

bool stringContainsMarkup(const QString &str)
{
    static const QRegularExpression entity(QStringLiteral("&[a-zA-Z0-9#]+;"));
    if (str.contains(entity))
        return true;
    const int ltc = int(str.count(QLatin1Char('<')));
    if (ltc == 0)
        return false;
    static const QRegularExpression tag(QStringLiteral("<\\w+.*/?>"));
    return str.contains(tag);
}

bool isHtml(const QString &str)
{
    return stringContainsMarkup(str);
}

QString normalize(const QString &str)
{
    if (isHtml(str))
        return str.trimmed();
    return plainTextToHtml(str);
}

QString normalize(const QString &strp, bool isCDATA, bool containsMarkup)
{
    if (containsMarkup)
        return strp.trimmed();
    if (isCDATA) {
        QString str = resolveEntities(strp);
        str = escapeSpecialCharacters(str);
        str = convertNewlines(str);
        return str.trimmed();
    }
    return escapeSpecialCharacters(strp).trimmed();
}

PersonPtr personFromString(const QString &strp)
{
    QString str = strp.trimmed();
    if (str.isEmpty())
        return PersonPtr(new PersonImpl);

    str = resolveEntities(str);
    QString name;
    QString uri;
    QString email;

    // Most author fields are bare names: without an '@' the address pattern cannot match.
    if (str.contains(QLatin1Char('@'))) {
        static const QRegularExpression emailRe(QStringLiteral("<?([^@\\s<]+@[^>\\s]+)>?"));
        const QRegularExpressionMatch match = emailRe.match(str);
        if (match.hasMatch()) {
            email = match.captured(1);
            str.remove(match.captured(0));
        }
    }

    email.remove(QStringLiteral("mailto:"));
    static const QRegularExpression parens(QStringLiteral("[()]"));
    email.remove(parens);

    name = str.simplified();

    // "jane@example.org (Jane Doe)" leaves "(Jane Doe)" behind.
    static const QRegularExpression nameParens(QRegularExpression::anchoredPattern(QStringLiteral("^\\(([^)]*)\\)")));
    const QRegularExpressionMatch nameMatch = nameParens.match(name);
    if (nameMatch.hasMatch())
        name = nameMatch.captured(1);

    if (name.isEmpty())
        name = QString();
    if (email.isEmpty())
        email = QString();
    if (uri.isEmpty())
        uri = QString();

    if (name.isEmpty() && email.isEmpty() && uri.isEmpty())
        return PersonPtr(new PersonImpl);
    return PersonPtr(new PersonImpl(name, uri, email));
}

} // namespace Varnel
