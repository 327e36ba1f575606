#ifndef VARNEL_SANITIZE_HTMLSANITIZER_P_H
#define VARNEL_SANITIZE_HTMLSANITIZER_P_H

// Internal: the sanitiser with a choice of path, so that the shortcuts past the parser can
// be checked against the parser's own tree.

#include "htmlsanitizer.h"

namespace Varnel {
namespace impl {

enum SanitizePath {
    AnyPath,   // the shortcuts where they apply, else the parser
    ParserPath // always the parser
};

/** HtmlSanitizer::sanitize() by @p path; both paths give the same output for any input. */
QString sanitize(const QString &html, const QString &baseUrl, const HtmlPolicy &policy, SanitizePath path);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_SANITIZE_HTMLSANITIZER_P_H
