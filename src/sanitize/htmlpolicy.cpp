/*
 * Holds what a policy permits: a table of elements with their attributes, and a few switches.
 * Policies share one record until a setter changes it, at which point the changed policy gets a
 * copy of its own; the default record is filled once from defaultRules. The tag and attribute
 * tests in impl are fixed rules that no policy can alter, and allowElement uses two of them to
 * refuse additions.
 */
#include "htmlpolicy_p.h"

namespace Varnel {

namespace {

struct ElementRule
{
    GumboTag tag;
    const char *attributes; // separated by blanks
};

// What readers show, with the attributes that carry meaning rather than behaviour.
const ElementRule defaultRules[] = {
    {GUMBO_TAG_P, ""}, {GUMBO_TAG_DIV, ""}, {GUMBO_TAG_SPAN, ""}, {GUMBO_TAG_BR, ""}, {GUMBO_TAG_HR, ""},
    {GUMBO_TAG_H1, ""}, {GUMBO_TAG_H2, ""}, {GUMBO_TAG_H3, ""}, {GUMBO_TAG_H4, ""}, {GUMBO_TAG_H5, ""},
    {GUMBO_TAG_H6, ""}, {GUMBO_TAG_SECTION, ""}, {GUMBO_TAG_ARTICLE, ""}, {GUMBO_TAG_ASIDE, ""},
    {GUMBO_TAG_HEADER, ""}, {GUMBO_TAG_FOOTER, ""}, {GUMBO_TAG_ADDRESS, ""}, {GUMBO_TAG_MAIN, ""},
    {GUMBO_TAG_NAV, ""}, {GUMBO_TAG_HGROUP, ""},
    {GUMBO_TAG_A, "href hreflang type"}, {GUMBO_TAG_ABBR, ""}, {GUMBO_TAG_B, ""}, {GUMBO_TAG_BDI, ""},
    {GUMBO_TAG_BDO, ""}, {GUMBO_TAG_CITE, ""}, {GUMBO_TAG_CODE, ""}, {GUMBO_TAG_DATA, "value"},
    {GUMBO_TAG_DFN, ""}, {GUMBO_TAG_EM, ""}, {GUMBO_TAG_I, ""}, {GUMBO_TAG_KBD, ""}, {GUMBO_TAG_MARK, ""},
    {GUMBO_TAG_Q, "cite"}, {GUMBO_TAG_RP, ""}, {GUMBO_TAG_RT, ""}, {GUMBO_TAG_RUBY, ""}, {GUMBO_TAG_S, ""},
    {GUMBO_TAG_SAMP, ""}, {GUMBO_TAG_SMALL, ""}, {GUMBO_TAG_STRONG, ""}, {GUMBO_TAG_SUB, ""},
    {GUMBO_TAG_SUP, ""}, {GUMBO_TAG_TIME, "datetime"}, {GUMBO_TAG_U, ""}, {GUMBO_TAG_VAR, ""},
    {GUMBO_TAG_WBR, ""}, {GUMBO_TAG_DEL, "cite datetime"}, {GUMBO_TAG_INS, "cite datetime"},
    {GUMBO_TAG_UL, ""}, {GUMBO_TAG_OL, "start reversed type"}, {GUMBO_TAG_LI, "value"}, {GUMBO_TAG_DL, ""},
    {GUMBO_TAG_DT, ""}, {GUMBO_TAG_DD, ""},
    {GUMBO_TAG_TABLE, "summary"}, {GUMBO_TAG_CAPTION, ""}, {GUMBO_TAG_COLGROUP, "span"},
    {GUMBO_TAG_COL, "span"}, {GUMBO_TAG_THEAD, ""}, {GUMBO_TAG_TBODY, ""}, {GUMBO_TAG_TFOOT, ""},
    {GUMBO_TAG_TR, ""}, {GUMBO_TAG_TD, "colspan rowspan headers"},
    {GUMBO_TAG_TH, "colspan rowspan headers scope abbr"},
    {GUMBO_TAG_BLOCKQUOTE, "cite"}, {GUMBO_TAG_PRE, ""},
    {GUMBO_TAG_FIGURE, ""}, {GUMBO_TAG_FIGCAPTION, ""},
    {GUMBO_TAG_IMG, "src srcset sizes alt width height longdesc"},
    {GUMBO_TAG_AUDIO, "src controls loop muted preload"},
    {GUMBO_TAG_VIDEO, "src poster controls loop muted preload width height playsinline"},
    {GUMBO_TAG_SOURCE, "src srcset sizes type media width height"},
    {GUMBO_TAG_TRACK, "src kind srclang label default"},
    {GUMBO_TAG_DETAILS, "open"}, {GUMBO_TAG_SUMMARY, ""},
};

// Splits at blanks into a set, so order and repeats are lost: "start reversed type" gives three
// names.
QSet<QByteArray> words(const char *text)
{
    QSet<QByteArray> set;
    // Two blanks in a row make an empty piece, which must not become a name.
    for (const QByteArray &word : QByteArray(text).split(' ')) {
        if (!word.isEmpty())
            set.insert(word);
    }
    return set;
}

// Gives GUMBO_TAG_UNKNOWN for a name gumbo does not know, so callers test for that before using
// the tag as an index.
GumboTag tagOf(const QString &element)
{
    const QByteArray name = element.toLower().toUtf8();
    return gumbo_tag_enum(name.constData());
}

// Built once: every default-constructed policy shares it until it is changed.
const QSharedDataPointer<HtmlPolicy::Private> &defaultRecord()
{
    // This static keeps its own reference for good, so a policy using the record is never its sole
    // owner: any setter copies first and the defaults stay as built.
    static const QSharedDataPointer<HtmlPolicy::Private> record(new HtmlPolicy::Private);
    return record;
}

} // namespace

// Fills the tables from the rules without asking isDroppedWithContent, so defaultRules must not
// list a tag that function names.
HtmlPolicy::Private::Private()
{
    for (const ElementRule &rule : defaultRules) {
        allowed[rule.tag] = true;
        attributes[rule.tag] = words(rule.attributes);
    }
}

namespace impl {

// Elements whose content goes with them. A tag added here loses its text in toPlainText and is
// refused by allowElement; form is absent, so the text inside a form is kept.
bool isDroppedWithContent(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_FRAME:
    case GUMBO_TAG_FRAMESET:
    case GUMBO_TAG_NOFRAMES:
    case GUMBO_TAG_OBJECT:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_APPLET:
    case GUMBO_TAG_PARAM:
    case GUMBO_TAG_INPUT:
    case GUMBO_TAG_BUTTON:
    case GUMBO_TAG_SELECT:
    case GUMBO_TAG_OPTION:
    case GUMBO_TAG_OPTGROUP:
    case GUMBO_TAG_TEXTAREA:
    case GUMBO_TAG_DATALIST:
    case GUMBO_TAG_KEYGEN:
    case GUMBO_TAG_OUTPUT:
    case GUMBO_TAG_META:
    case GUMBO_TAG_LINK:
    case GUMBO_TAG_BASE:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_TITLE:
    case GUMBO_TAG_HEAD:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_NOEMBED:
    case GUMBO_TAG_XMP:
    case GUMBO_TAG_PLAINTEXT:
    case GUMBO_TAG_SVG:
    case GUMBO_TAG_MATH:
    case GUMBO_TAG_CANVAS:
    case GUMBO_TAG_ISINDEX:
    case GUMBO_TAG_BGSOUND:
    case GUMBO_TAG_MENUITEM:
        return true;
    default:
        return false;
    }
}

// Compares names as they stand, so they must come in lower-case, as allowElement passes them. The
// prefix test covers onclick and onload alike, the colon test xlink:href.
bool isForbiddenAttribute(QByteArrayView name)
{
    // Handlers in every spelling the parser leaves (it lower-cases names), inline CSS
    // (expression(), url(javascript:)), documents inside attributes, and form targets.
    return name.startsWith("on") || name == "style" || name == "srcdoc" || name == "formaction"
        || name == "action" || name == "xmlns" || name.contains(':') || name == "is"
        || name == "autofocus" || name == "ping";
}

bool isUrlAttribute(QByteArrayView name)
{
    // Built on the first call and kept. The blank that ends the first literal matters: without it
    // "action" and "formaction" would join into one word.
    static const QSet<QByteArray> names = words("href src srcset poster cite longdesc background action "
                                                "formaction data codebase dynsrc lowsrc");
    // Wraps the caller's bytes without copying them, which is enough for a lookup that ends before
    // they can go away.
    return names.contains(QByteArray::fromRawData(name.data(), name.size()));
}

} // namespace impl

HtmlPolicy::HtmlPolicy()
    : d(defaultRecord())
{
}

// Defaulted here, where Private is a complete type, as QSharedDataPointer needs to copy or release
// it. Copying a policy only shares the record.
HtmlPolicy::HtmlPolicy(const HtmlPolicy &other) = default;
HtmlPolicy::~HtmlPolicy() = default;
HtmlPolicy &HtmlPolicy::operator=(const HtmlPolicy &other) = default;

bool HtmlPolicy::allowsImages() const { return d->images; }
// In the setters d-> is a non-const access, which makes QSharedDataPointer detach from a shared
// record first; the const getters read without copying.
void HtmlPolicy::setAllowImages(bool allow) { d->images = allow; }
bool HtmlPolicy::allowsDataImages() const { return d->dataImages; }
void HtmlPolicy::setAllowDataImages(bool allow) { d->dataImages = allow; }
bool HtmlPolicy::allowsClasses() const { return d->classes; }
void HtmlPolicy::setAllowClasses(bool allow) { d->classes = allow; }
bool HtmlPolicy::allowsIds() const { return d->ids; }
void HtmlPolicy::setAllowIds(bool allow) { d->ids = allow; }
QStringList HtmlPolicy::iframeHosts() const { return d->iframeHosts; }

// Replaces the whole list rather than adding to it. Hosts are kept trimmed and in lower-case, so
// iframeHosts() may return other spellings than were passed.
void HtmlPolicy::setIframeHosts(const QStringList &hosts)
{
    QStringList lower;
    for (const QString &host : hosts)
        lower << host.trimmed().toLower();
    d->iframeHosts = lower;
}

// Looks at the element table alone; switches such as images do not change the answer.
bool HtmlPolicy::allowsElement(const QString &element) const
{
    const GumboTag tag = tagOf(element);
    // The range tests come first because the tag is an index into the table; GUMBO_TAG_LAST only
    // marks the end of the tags.
    return tag != GUMBO_TAG_UNKNOWN && tag < GUMBO_TAG_LAST && d->allowed[tag];
}

QStringList HtmlPolicy::allowedAttributes(const QString &element) const
{
    const GumboTag tag = tagOf(element);
    if (tag == GUMBO_TAG_UNKNOWN || tag >= GUMBO_TAG_LAST || !d->allowed[tag])
        return QStringList();
    QStringList list;
    for (const QByteArray &name : d->attributes[tag])
        list << QString::fromLatin1(name);
    // A set has no fixed order, so sorting makes the result repeatable: "ol" gives reversed,
    // start, type by default.
    list.sort();
    return list;
}

// All or nothing: every check is made before the record is touched, so one refused attribute
// leaves the policy as it was.
bool HtmlPolicy::allowElement(const QString &element, const QStringList &attributes)
{
    const GumboTag tag = tagOf(element);
    // Form, html and body are named here because isDroppedWithContent does not cover them.
    if (tag == GUMBO_TAG_UNKNOWN || tag >= GUMBO_TAG_LAST || impl::isDroppedWithContent(tag)
        || tag == GUMBO_TAG_FORM || tag == GUMBO_TAG_HTML || tag == GUMBO_TAG_BODY)
        return false;
    QSet<QByteArray> names;
    for (const QString &attribute : attributes) {
        const QByteArray name = attribute.trimmed().toLower().toUtf8();
        // Ids and classes are refused as attributes because they have switches of their own,
        // setAllowIds and setAllowClasses.
        if (name.isEmpty() || impl::isForbiddenAttribute(name) || name == "id" || name == "class")
            return false;
        names.insert(name);
    }
    d->allowed[tag] = true;
    // Adds to what is there: "td" with align keeps colspan, rowspan and headers, four names in all
    // by default.
    d->attributes[tag].unite(names);
    return true;
}

void HtmlPolicy::disallowElement(const QString &element)
{
    const GumboTag tag = tagOf(element);
    if (tag == GUMBO_TAG_UNKNOWN || tag >= GUMBO_TAG_LAST)
        return;
    d->allowed[tag] = false;
    // Forgets the attributes too, so allowing "img" again with src alone does not bring back
    // srcset or alt.
    d->attributes[tag].clear();
}

// The reference points into the shared record: do not keep it past a setter call or the end of the
// policy, as either may release that record.
const HtmlPolicy::Private &HtmlPolicy::data() const
{
    return *d;
}

} // namespace Varnel
