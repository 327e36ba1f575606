#include "tools.h"

#include "personimpl.h"
#include "tools_p.h"

#include <vxcharsets_p.h>

#include <QRegularExpression>

namespace Varnel {

QString impl::simplified(const QString &str)
{
    // QString::simplified() writes a new string even when nothing changes, and most
    // names and category terms are already simple.
    bool previousIsSpace = true;
    for (const QChar c : str) {
        const bool space = c.isSpace();
        if (space && (previousIsSpace || c != QLatin1Char(' ')))
            return str.simplified();
        previousIsSpace = space;
    }
    if (previousIsSpace && !str.isEmpty())
        return str.simplified();
    return str;
}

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
    // Most plain texts hold neither character: no expression to run then.
    if (!str.contains(QLatin1Char('&')) && !str.contains(QLatin1Char('<')))
        return false;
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

namespace {

// Names such as "Brian@Stone" or "team@home" have the shape of an address but are not
// one: only a dotted domain, angle brackets or a name in parentheses after it make one.
bool looksLikeEmail(const QString &text, const QRegularExpressionMatch &match)
{
    const QStringView whole = match.capturedView(0);
    if (whole.startsWith(QLatin1Char('<')) && whole.endsWith(QLatin1Char('>')))
        return true;
    const QStringView address = match.capturedView(1);
    if (address.mid(address.lastIndexOf(QLatin1Char('@')) + 1).contains(QLatin1Char('.')))
        return true;
    return QStringView(text).mid(match.capturedEnd(0)).trimmed().startsWith(QLatin1Char('('));
}

} // namespace

PersonPtr personFromString(const QString &strp)
{
    QString str = strp.trimmed();
    if (str.isEmpty())
        return QSharedPointer<PersonImpl>::create();

    str = resolveEntities(str);
    QString name;
    QString uri;
    QString email;

    // Most author fields are bare names: without an '@' the address pattern cannot match.
    if (str.contains(QLatin1Char('@'))) {
        static const QRegularExpression emailRe(QStringLiteral("<?([^@\\s<]+@[^>\\s]+)>?"));
        const QRegularExpressionMatch match = emailRe.match(str);
        if (match.hasMatch() && looksLikeEmail(str, match)) {
            email = match.captured(1);
            str.remove(match.captured(0));
        }
    }

    // The expressions below only change texts holding the characters they look for;
    // running them on every author would cost more than the rest of the work.
    if (!email.isEmpty()) {
        email.remove(QStringLiteral("mailto:"));
        if (email.contains(QLatin1Char('(')) || email.contains(QLatin1Char(')'))) {
            static const QRegularExpression parens(QStringLiteral("[()]"));
            email.remove(parens);
        }
    }

    name = impl::simplified(str);

    // "jane@example.org (Jane Doe)" leaves "(Jane Doe)" behind.
    if (name.startsWith(QLatin1Char('('))) {
        static const QRegularExpression nameParens(QRegularExpression::anchoredPattern(QStringLiteral("^\\(([^)]*)\\)")));
        const QRegularExpressionMatch nameMatch = nameParens.match(name);
        if (nameMatch.hasMatch())
            name = nameMatch.captured(1);
    }

    if (name.isEmpty())
        name = QString();
    if (email.isEmpty())
        email = QString();
    if (uri.isEmpty())
        uri = QString();

    if (name.isEmpty() && email.isEmpty() && uri.isEmpty())
        return QSharedPointer<PersonImpl>::create();
    return QSharedPointer<PersonImpl>::create(name, uri, email);
}

} // namespace Varnel
