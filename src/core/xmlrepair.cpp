/*
 * Holds one repair record as plain values and words it in English. A single table maps each kind
 * to its texts; description() combines the entry with the record's detail and line, while
 * kindDescription() takes the general text alone. Nothing here checks that a detail or line suits
 * its kind.
 */
#include "xmlrepair.h"

namespace Varnel {

namespace {

// One text per kind: with the detail, and without it. The detail text has one %1.
struct KindTexts
{
    const char *plain;
    // Null for a kind whose wording has no place for a detail; description() then falls back to
    // the plain text. Both pointers refer to string literals, so copies of the struct stay valid.
    const char *withDetail;
};

KindTexts kindTexts(XmlRepair::Kind kind)
{
    // A new kind needs its own case here: a value without one leaves the switch and reads "unknown
    // repair".
    switch (kind) {
    case XmlRepair::LeadingContent:
        return {"text before the root element removed", nullptr};
    case XmlRepair::TrailingContent:
        return {"text after the root element removed", nullptr};
    case XmlRepair::InvalidEncoding:
        return {"bytes not valid in the declared encoding read as windows-1252",
                "bytes not valid %1 read as windows-1252"};
    case XmlRepair::UndeclaredEntity:
        return {"undeclared entity", "undeclared entity %1"};
    case XmlRepair::BareAmpersand:
        // The detail changes the meaning, not just the precision: without one the '&' began no
        // reference, with one it began a reference to an unknown entity.
        return {"bare & escaped", "unknown entity %1 escaped"};
    case XmlRepair::BareLessThan:
        return {"bare < escaped", nullptr};
    case XmlRepair::ForbiddenCharacter:
        return {"forbidden character removed", "forbidden character %1 removed"};
    case XmlRepair::UndeclaredPrefix:
        return {"undeclared prefix declared", "undeclared prefix %1 declared"};
    case XmlRepair::UnclosedElement:
        return {"unclosed element closed", "unclosed element %1 closed"};
    case XmlRepair::MismatchedTag:
        return {"end tag matching no open element dropped", "end tag %1 matching no open element dropped"};
    case XmlRepair::UnterminatedSection:
        return {"unterminated section closed at end of input", "unterminated %1 closed at end of input"};
    case XmlRepair::MissingAtomNamespace:
        return {"feed without namespace read as Atom", "feed without namespace read as %1"};
    case XmlRepair::EncodingDeclarationIgnored:
        return {"encoding declaration ignored, read as UTF-8", "encoding declaration %1 ignored, read as UTF-8"};
    case XmlRepair::UndecodableBytes:
        return {"bytes not valid in the declared encoding replaced by U+FFFD",
                "bytes not valid %1 replaced by U+FFFD"};
    case XmlRepair::MalformedAttribute:
        return {"malformed attribute repaired", "malformed attribute %1 repaired"};
    case XmlRepair::DoubleEncodedUtf8:
        return {"doubly encoded UTF-8 decoded", "doubly encoded UTF-8 %1 decoded"};
    case XmlRepair::C1ControlCharacter:
        return {"C1 control character read as windows-1252", "C1 control character %1 read as windows-1252"};
    case XmlRepair::CutItemLeftOut:
        return {"item cut off by the end of the document left out", "%1 cut off by the end of the document left out"};
    }
    return {"unknown repair", nullptr};
}

} // namespace

// Gives a default record a valid kind, so description() works on it and yields the leading-content
// text without a line.
XmlRepair::XmlRepair()
    : m_kind(LeadingContent)
    , m_line(0)
{
}

XmlRepair::XmlRepair(Kind kind, int line, const QString &detail)
    : m_kind(kind)
    , m_line(line)
    , m_detail(detail)
{
}

XmlRepair::Kind XmlRepair::kind() const
{
    return m_kind;
}

int XmlRepair::line() const
{
    return m_line;
}

QString XmlRepair::detail() const
{
    return m_detail;
}

QString XmlRepair::description() const
{
    const KindTexts texts = kindTexts(m_kind);
    QString text = (texts.withDetail && !m_detail.isEmpty())
            ? QString::fromLatin1(texts.withDetail).arg(m_detail)
            : QString::fromLatin1(texts.plain);
    // The line is formatted in a string of its own, so a "%1" inside the detail is never taken for
    // its placeholder. Zero or a negative line adds nothing.
    if (m_line > 0)
        text += QStringLiteral(" (line %1)").arg(m_line);
    return text;
}

QString XmlRepair::kindDescription(Kind kind)
{
    return QString::fromLatin1(kindTexts(kind).plain);
}

bool XmlRepair::operator==(const XmlRepair &other) const
{
    // The line counts too, so the same repair at two places compares unequal.
    return m_kind == other.m_kind && m_line == other.m_line && m_detail == other.m_detail;
}

} // namespace Varnel
