#ifndef VARNEL_VARNEL_H
#define VARNEL_VARNEL_H

// Umbrella header: the whole public interface of the library.

#include "core/abstractparser.h"
#include "core/category.h"
#include "core/datetools.h"
#include "core/documentsource.h"
#include "core/documentvisitor.h"
#include "core/elementwrapper.h"
#include "core/enclosure.h"
#include "core/feed.h"
#include "core/global.h"
#include "core/image.h"
#include "core/item.h"
#include "core/mapper.h"
#include "core/namespaces.h"
#include "core/parsercollection.h"
#include "core/parsercollectionimpl.h"
#include "core/person.h"
#include "core/personimpl.h"
#include "core/specificdocument.h"
#include "core/specificitem.h"
#include "core/specificitemvisitor.h"
#include "core/tools.h"
// FORMAT-HEADERS-BEGIN
// FORMAT-HEADERS-END

#endif // VARNEL_VARNEL_H
