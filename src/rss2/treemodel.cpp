#include "treemodel_p.h"

namespace Varnel {
namespace RSS2 {
namespace impl {

namespace {

template<typename T>
QList<T> wrapped(const QList<Varnel::impl::XmlElement> &elements, const TreeSourcePtr &source)
{
    QList<T> list;
    list.reserve(elements.size());
    for (const Varnel::impl::XmlElement &e : elements)
        list.append(T(e, source));
    return list;
}

} // namespace

QList<TreeCategory> TreeDocument::categories() const
{
    return wrapped<TreeCategory>(plainChildren(*this, QStringLiteral("category")), source());
}

QList<TreeItem> TreeDocument::items() const
{
    const QList<Varnel::impl::XmlElement> elements = plainChildren(*this, QStringLiteral("item"));
    const auto document = std::make_shared<const TreeDocument>(*this);
    QList<TreeItem> list;
    list.reserve(elements.size());
    for (qsizetype i = 0; i < elements.size(); ++i)
        list.append(TreeItem(elements.at(i), document, i));
    return list;
}

QList<TreeCategory> TreeItem::categories() const
{
    return wrapped<TreeCategory>(itemChildren(*this, QStringLiteral("category")), source());
}

QList<TreeEnclosure> TreeItem::enclosures() const
{
    return wrapped<TreeEnclosure>(itemChildren(*this, QStringLiteral("enclosure")), source());
}

} // namespace impl
} // namespace RSS2
} // namespace Varnel
