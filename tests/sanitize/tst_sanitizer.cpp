// The sanitiser on its own: hostile HTML neutralised without losing the text around it,
// URLs filtered and resolved, the policy's switches, idempotence, and plain text.
#include <varnel/sanitize/htmlsanitizer.h>

#include <QRegularExpression>
#include <QtTest>

using namespace Varnel;

namespace {

// What no sanitised output may hold, written independently of the sanitiser's tables.
const char *const forbidden[] = {
    "<script", "</script", "<style", "<iframe", "<frame", "<object", "<embed", "<applet", "<form",
    "<input", "<button", "<textarea", "<select", "<meta", "<link", "<base", "<template", "<svg",
    "<math", "<noscript", "<title", "<foreignobject", "srcdoc", "style=", "javascript:", "vbscript:",
    "data:text", "expression(", "<!--", "<![cdata[", "<xmp", "<noembed", "<plaintext", "formaction",
};

// Returns the first banned piece found in the output, so that a caller can test for emptiness; an
// empty result means that neither the list nor the handler pattern matched. The entries of the
// list must be lower case, because they are compared with a lower-cased copy of the output.
QString forbiddenPart(const QString &html)
{
    const QString lower = html.toLower();
    for (const char *part : forbidden) {
        // This is a plain substring search over text as well as tags. A row whose surviving text
        // spelled out javascript: would therefore fail even with no link in it, which is why the
        // kept texts avoid such words.
        if (lower.contains(QLatin1String(part)))
            return QLatin1String(part);
    }
    // Finds an on... attribute inside one tag: [^>]* cannot run past the tag's end, so words in
    // the text between tags do not count. For <p title="a" onclick="x"> it captures from <p up to
    // the equals sign after onclick. The blank before "on" is required, so a URL such as
    // x/onerror=alert(1) inside a src value is no match.
    static const QRegularExpression handler(QStringLiteral("<[^>]*\\son[a-z]+\\s*="));
    const QRegularExpressionMatch m = handler.match(lower);
    return m.hasMatch() ? m.captured(0) : QString();
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data is not a
// test: it fills the table for the slot of the same name without the suffix, which then runs once
// per row. The two names must stay in step. The class has no fields, so the tests share no state
// and can be moved or run singly.
class TestSanitizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void attackVectors_data();
    void attackVectors();
    void urls_data();
    void urls();
    void sanitizeUrl_data();
    void sanitizeUrl();
    void structureKept_data();
    void structureKept();
    void policy();
    void policyRefusesDangerousElements();
    void plainText_data();
    void plainText();
    void deepNesting();
};

// Rows for attackVectors(). The second column is looked for as a substring of the sanitised
// markup, not compared with the whole, so it must be written as it appears there: the escaped &gt;
// in one of the later rows is deliberate. An empty string is contained in any output, so a row
// with an empty second column checks only the forbidden list and the repeat pass.
void TestSanitizer::attackVectors_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("kept"); // text that must survive

    QTest::newRow("script") << "a<script>alert(1)</script>b" << "ab";
    QTest::newRow("script-upper") << "a<SCRIPT>alert(1)</SCRIPT>b" << "ab";
    QTest::newRow("script-mixed-case") << "a<ScRiPt>alert(1)</sCrIpT>b" << "ab";
    // In HTML a tag name runs up to a blank, a slash or >, so <scr<script> is one unknown tag and
    // not a script. What follows is ordinary text, and alert(1) has to survive as such. A filter
    // that cut out <script> by search and replace would instead join the halves into a new script
    // tag.
    QTest::newRow("script-split-across-tags") << "<scr<script>x</script>ipt>alert(1)</scr<b>ipt>" << "alert(1)";
    QTest::newRow("script-unclosed") << "ok<script>alert(1)" << "ok";
    QTest::newRow("script-src-unquoted") << "ok<script src=//evil.example/x.js></script>" << "ok";
    QTest::newRow("img-onerror") << "<img src=x onerror=alert(1)>ok" << "ok";
    QTest::newRow("onload-upper") << "<body ONLOAD=alert(1)>ok" << "ok";
    // The first slash separates the tag name from src, but the second belongs to the unquoted
    // value: src is x/onerror=alert(1), and there is no handler attribute at all.
    QTest::newRow("handler-after-slash") << "<img/src=x/onerror=alert(1)>ok" << "ok";
    QTest::newRow("handler-on-p") << "<p onmouseover=\"alert(1)\">ok</p>" << "ok";
    QTest::newRow("javascript-href") << "<a href=\"javascript:alert(1)\">ok</a>" << "ok";
    // Character references in an attribute are resolved by the parser, so the scheme has to be
    // judged on the decoded value. The raw markup of this row and the next ones does not contain
    // the word.
    QTest::newRow("javascript-entities") << "<a href=\"&#106;&#97;&#118;&#97;&#115;&#99;&#114;&#105;&#112;&#116;&#58;alert(1)\">ok</a>" << "ok";
    QTest::newRow("javascript-hex-entities") << "<a href=\"&#x6A;avascript&#x3A;alert(1)\">ok</a>" << "ok";
    QTest::newRow("javascript-named-colon") << "<a href=\"javascript&colon;alert(1)\">ok</a>" << "ok";
    // URL parsers drop tabs and line breaks inside a URL, so "jav", a tab and "ascript:" name the
    // same scheme as the unbroken word. The rows down to the leading controls vary the character
    // and whether it is literal or a reference.
    QTest::newRow("javascript-tab") << "<a href=\"jav\tascript:alert(1)\">ok</a>" << "ok";
    QTest::newRow("javascript-tab-entity") << "<a href=\"jav&#x09;ascript:alert(1)\">ok</a>" << "ok";
    QTest::newRow("javascript-newline") << "<a href=\"java\nscript:alert(1)\">ok</a>" << "ok";
    QTest::newRow("javascript-newline-entity") << "<a href=\"java&#10;script:alert(1)\">ok</a>" << "ok";
    QTest::newRow("javascript-nul") << "<a href=\"java&#0;script:alert(1)\">ok</a>" << "ok";
    QTest::newRow("javascript-leading-controls") << "<a href=\"&#1;&#32; javascript:alert(1)\">ok</a>" << "ok";
    QTest::newRow("javascript-mixed-case") << "<a href=\"JaVaScRiPt:alert(1)\">ok</a>" << "ok";
    QTest::newRow("vbscript") << "<a href=\"vbscript:msgbox(1)\">ok</a>" << "ok";
    QTest::newRow("vbscript-upper") << "<a href=\"VBSCRIPT:msgbox(1)\">ok</a>" << "ok";
    QTest::newRow("data-text-html") << "<a href=\"data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==\">ok</a>" << "ok";
    QTest::newRow("data-text-html-entities") << "<a href=\"&#100;ata:text/html,<script>alert(1)</script>\">ok</a>" << "ok";
    // The forbidden list knows only data:text, so what this row shows is that the text after the
    // image is kept. That the image itself goes by default is compared exactly in policy().
    QTest::newRow("data-image-on-img-default") << "<img src=\"data:image/png;base64,AAAA\">ok" << "ok";
    QTest::newRow("data-svg-on-img") << "<img src=\"data:image/svg+xml,<svg onload=alert(1)>\">ok" << "ok";
    QTest::newRow("svg-script") << "<svg><script>alert(1)</script></svg>ok" << "ok";
    QTest::newRow("svg-onload") << "<svg onload=alert(1)></svg>ok" << "ok";
    QTest::newRow("svg-foreignobject") << "<svg><foreignObject><img src=x onerror=alert(1)></foreignObject></svg>ok" << "ok";
    QTest::newRow("svg-animate-href") << "<svg><a><animate attributeName=href values=javascript:alert(1) /><text>x</text></a></svg>ok" << "ok";
    QTest::newRow("math-xlink") << "<math><mtext><a xlink:href=\"javascript:alert(1)\">x</a></mtext></math>ok" << "ok";
    // Nothing closes the style element, so the img after it is raw text up to the end of the input
    // and goes with it. No text is left to look for.
    QTest::newRow("math-mglyph-style") << "<math><mtext><table><mglyph><style><img src=x onerror=alert(1)>" << "";
    QTest::newRow("style-expression") << "<div style=\"width: expression(alert(1))\">ok</div>" << "ok";
    QTest::newRow("style-url-javascript") << "<p style=\"background:url(javascript:alert(1))\">ok</p>" << "ok";
    QTest::newRow("style-element") << "<style>body{background:url(javascript:alert(1))}</style>ok" << "ok";
    QTest::newRow("meta-refresh") << "<meta http-equiv=\"refresh\" content=\"0;url=javascript:alert(1)\">ok" << "ok";
    // The href alone is harmless; the danger is in resolving it. Joined to the declared base, "x"
    // would become part of a javascript: URL. The xml:base row further down puts the same question
    // for an attribute on an enclosing element.
    QTest::newRow("base-href") << "<base href=\"javascript:alert(1)//\"><a href=\"x\">ok</a>" << "ok";
    QTest::newRow("link-stylesheet") << "<link rel=stylesheet href=\"http://evil.example/x.css\">ok" << "ok";
    QTest::newRow("form-action") << "<form action=\"javascript:alert(1)\"><input type=submit>ok</form>" << "ok";
    QTest::newRow("button-formaction") << "<button formaction=\"javascript:alert(1)\">x</button>ok" << "ok";
    QTest::newRow("iframe-srcdoc") << "<iframe srcdoc=\"&lt;script&gt;alert(1)&lt;/script&gt;\"></iframe>ok" << "ok";
    QTest::newRow("iframe-javascript") << "<iframe src=\"javascript:alert(1)\"></iframe>ok" << "ok";
    QTest::newRow("frameset") << "<frameset><frame src=\"javascript:alert(1)\"></frameset>ok" << "ok";
    QTest::newRow("object") << "<object data=\"javascript:alert(1)\"></object>ok" << "ok";
    QTest::newRow("embed") << "<embed src=\"javascript:alert(1)\">ok" << "ok";
    QTest::newRow("applet") << "<applet code=\"x.class\"></applet>ok" << "ok";
    QTest::newRow("comment-script") << "<!-- <script>alert(1)</script> -->ok" << "ok";
    // In HTML <!--> is a complete, empty comment. The img after it is live markup, and the later
    // --> is text in front of "ok".
    QTest::newRow("comment-closing-trick") << "<!--><img src=x onerror=alert(1)>-->ok" << "ok";
    // Unlike the row above, <!--!> does not end the comment, since only --!> with its own dashes
    // would. The comment runs to the later --> and swallows the img.
    QTest::newRow("comment-bang") << "<!--!><img src=x onerror=alert(1)>-->ok" << "ok";
    // Outside SVG and MathML a CDATA opening is read as a comment that ends at the first >, here
    // the one that closes the img, so ]]> is left as text.
    QTest::newRow("cdata-in-html") << "<![CDATA[<img src=x onerror=alert(1)>]]>ok" << "ok";
    // Inside svg the CDATA section is real and runs to ]]>. The </svg> within it is character data
    // and must not end the foreign content early.
    QTest::newRow("cdata-in-svg") << "<svg><![CDATA[</svg><img src=x onerror=alert(1)>]]></svg>ok" << "ok";
    // The stray </noscript> cannot close it past the p: "ok" is inside, and goes with it.
    QTest::newRow("noscript-mutation") << "ok<noscript><p title=\"</noscript><img src=x onerror=alert(1)>\"></noscript>" << "ok";
    QTest::newRow("template-mutation") << "<template><script>alert(1)</script></template>ok" << "ok";
    QTest::newRow("textarea-mutation") << "<textarea><p title=\"</textarea><img src=x onerror=alert(1)>\"></textarea>ok" << "ok";
    QTest::newRow("title-mutation") << "<title><p title=\"</title><img src=x onerror=alert(1)>\"></title>ok" << "ok";
    QTest::newRow("xmp-mutation") << "<xmp><p title=\"</xmp><img src=x onerror=alert(1)>\"></xmp>ok" << "ok";
    // The title decodes to a quote, a > and a script tag. Writing the value back needs the quote
    // escaped, or it would end the attribute. The < has to be escaped too, because the check for
    // <script does not care that it stands inside quotes.
    QTest::newRow("attribute-breaks-out") << "<p title=\"&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;\">ok</p>" << "ok";
    QTest::newRow("unclosed-tags") << "<div><p><b>ok<i>" << "ok";
    QTest::newRow("unquoted-attributes") << "<a href=javascript:alert(1) title=x>ok</a>" << "ok";
    // The quote is never closed, so the value takes in everything to the end of the input, the
    // text included. A tag cut off like that is not emitted, which leaves nothing to keep.
    QTest::newRow("unclosed-attribute") << "<a href=\"javascript:alert(1)>ok</a>" << "";
    QTest::newRow("nested-forms") << "<form><form action=javascript:alert(1)><button>x</button></form></form>ok" << "ok";
    QTest::newRow("table-foster-script") << "<table><script>alert(1)</script><tr><td>ok</td></tr></table>" << "ok";
    QTest::newRow("select-mutation") << "<select><template><style><img src=x onerror=alert(1)></style></template></select>ok" << "ok";
    QTest::newRow("a-ping") << "<a href=\"http://x.example/\" ping=\"http://track.example/\">ok</a>" << "ok";
    QTest::newRow("srcset-javascript") << "<img src=\"http://x.example/a.png\" srcset=\"javascript:alert(1) 1x\">ok" << "ok";
    QTest::newRow("video-poster-javascript") << "<video poster=\"javascript:alert(1)\" src=\"http://x.example/v.mp4\"></video>ok" << "ok";
    QTest::newRow("blockquote-cite-vbscript") << "<blockquote cite=\"vbscript:x\">ok</blockquote>" << "ok";
    QTest::newRow("background-attribute") << "<table background=\"javascript:alert(1)\"><tr><td>ok</td></tr></table>" << "ok";
    QTest::newRow("xml-base-javascript") << "<div xml:base=\"javascript:alert(1)//\"><a href=\"x\">ok</a></div>" << "ok";
    // Found by fuzzing: text without markup but with a control character the parser replaces.
    QTest::newRow("fuzz-control-in-plain-text") << "/>\x1e/n" << "/n";
    // Found by fuzzing: a line feed that comes first inside <pre> once a dropped element
    // before it, or an unwrapped one around it, is gone.
    QTest::newRow("fuzz-pre-line-feed-after-dropped-element")
        << QString::fromUtf8(QByteArray::fromBase64("PHByZT48bWV0YSAKPHAgdGl+bGlwdD48cAEAAAAAAAALcmU+CiBzcmNzZXQ9PmlwdD4="))
        << "srcset=&gt;ipt&gt;";
    QTest::newRow("isindex") << "<isindex action=javascript:alert(1) type=image>ok" << "ok";
    // Found by fuzzing: a table's foster parenting builds an a inside an a, which no markup
    // reads back as; the output must still sanitise to itself.
    QTest::newRow("fuzz-foster-parented-nested-a")
        << "<a href=\"http://x.example/1\"><table><a href=\"http://x.example/2\">ok</a></table></a>" << "ok";
    QTest::newRow("foster-parented-block-in-p") << "<p>a<table><div>ok</div><li>b<table><li>c</table></table>" << "ok";
    // Well-formed markup with a trap in it, where walking the tags as written would go wrong.
    QTest::newRow("well-nested-script-in-attribute-value")
        << "<p title=\"&lt;/p&gt;&lt;script&gt;alert(1)&lt;/script&gt;\">ok</p>" << "ok";
    QTest::newRow("well-nested-entity-javascript")
        << "<p><a href=\"java&#115;cript:alert(1)\">ok</a></p>" << "ok";
    QTest::newRow("well-nested-upper-case-handler") << "<P ONCLICK=\"alert(1)\">ok</P>" << "ok";
}

void TestSanitizer::attackVectors()
{
    QFETCH(QString, html);
    QFETCH(QString, kept);
    // Both bases are needed: with none, relative URLs are written as they stand, while with one
    // they are resolved, and a refused scheme must not get through either way.
    for (const QString &base : {QString(), QStringLiteral("http://example.org/feed/")}) {
        const QString safe = HtmlSanitizer::sanitize(html, base);
        QVERIFY2(forbiddenPart(safe).isEmpty(), qPrintable(safe));
        QVERIFY2(safe.contains(kept), qPrintable(safe));
        // Sanitising the output again must give the same string. A difference would mean that the
        // written markup reads back as another tree than the one that was filtered, and a browser
        // would then see something that was not checked.
        QCOMPARE(HtmlSanitizer::sanitize(safe, base), safe);
        // The plain text is no way in either.
        const QString text = HtmlSanitizer::toPlainText(html);
        // A < followed by a letter, slash, ! or ? could start a tag, comment or declaration if the
        // plain text were put into HTML. Other uses, such as "a < b" or "<3", are allowed.
        QVERIFY2(!QRegularExpression(QStringLiteral("<[a-zA-Z/!?]")).match(text).hasMatch(), qPrintable(text));
    }
}

void TestSanitizer::urls_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");

    // The trailing slash matters: page.html resolves below post/, and ../other/ goes up to blog/.
    // Without it, post would count as a file name and be replaced.
    const QString base = QStringLiteral("http://example.org/blog/post/");
    QTest::newRow("relative-href") << "<a href=\"page.html\">x</a>" << base
                                   << "<a href=\"http://example.org/blog/post/page.html\" rel=\"noopener noreferrer\">x</a>";
    QTest::newRow("parent-href") << "<a href=\"../other/\">x</a>" << base
                                 << "<a href=\"http://example.org/blog/other/\" rel=\"noopener noreferrer\">x</a>";
    QTest::newRow("root-src") << "<img src=\"/i/a.png\">" << base << "<img src=\"http://example.org/i/a.png\">";
    // A URL without a scheme takes that of the base, so the result is http here.
    QTest::newRow("protocol-relative") << "<img src=\"//cdn.example/a.png\">" << base << "<img src=\"http://cdn.example/a.png\">";
    QTest::newRow("absolute-kept") << "<img src=\"https://other.example/a.png\">" << base << "<img src=\"https://other.example/a.png\">";
    // Candidates are split at commas with or without a blank after them, each URL is resolved by
    // itself, and the list is joined again with a comma and one blank. The descriptors 1x, 2x and
    // 300w are carried over.
    QTest::newRow("srcset-each") << "<img src=\"a.png\" srcset=\"a.png 1x, /b.png 2x,c.png 300w\">" << base
                                 << "<img src=\"http://example.org/blog/post/a.png\" srcset=\"http://example.org/blog/post/a.png 1x, "
                                    "http://example.org/b.png 2x, http://example.org/blog/post/c.png 300w\">";
    // One refused candidate does not cost the whole attribute: only the 2x image remains.
    QTest::newRow("srcset-drops-bad-candidate") << "<img src=\"a.png\" srcset=\"javascript:x 1x, b.png 2x\">" << base
                                                << "<img src=\"http://example.org/blog/post/a.png\" srcset=\"http://example.org/blog/post/b.png 2x\">";
    QTest::newRow("poster-and-source") << "<video poster=\"p.jpg\"><source src=\"v.mp4\" type=\"video/mp4\"></video>" << base
                                       << "<video poster=\"http://example.org/blog/post/p.jpg\"><source src=\"http://example.org/blog/post/v.mp4\" type=\"video/mp4\"></video>";
    QTest::newRow("cite") << "<q cite=\"src.html\">q</q>" << base << "<q cite=\"http://example.org/blog/post/src.html\">q</q>";
    // The rel value is added to links that keep an href, whether or not there is a base. Where the
    // href is refused, as in the ftp row, the a stays without either attribute.
    QTest::newRow("no-base-as-written") << "<a href=\"page.html\">x</a>" << QString()
                                        << "<a href=\"page.html\" rel=\"noopener noreferrer\">x</a>";
    // A file: base counts as no base, so that remote markup cannot be turned into references to
    // local files.
    QTest::newRow("file-base-ignored") << "<img src=\"a.png\">" << "file:///tmp/feed.xml" << "<img src=\"a.png\">";
    // The scheme is matched without regard to case, but the URL is written as it came.
    QTest::newRow("mailto-kept") << "<a href=\"MAILTO:ann@example.org\">m</a>" << base
                                 << "<a href=\"MAILTO:ann@example.org\" rel=\"noopener noreferrer\">m</a>";
    QTest::newRow("whitespace-trimmed") << "<a href=\"  http://x.example/\n\">x</a>" << base
                                        << "<a href=\"http://x.example/\" rel=\"noopener noreferrer\">x</a>";
    // An absolute xml:base replaces the given base for what is inside the element, and the
    // attribute itself is dropped. The relative one in the next row has no effect: sub/ does not
    // appear in the resolved path.
    QTest::newRow("nested-absolute-xml-base") << "<div xml:base=\"https://img.example/x/\"><img src=\"a.png\"></div>" << base
                                              << "<div><img src=\"https://img.example/x/a.png\"></div>";
    QTest::newRow("nested-relative-xml-base-ignored") << "<div xml:base=\"sub/\"><img src=\"a.png\"></div>" << base
                                                      << "<div><img src=\"http://example.org/blog/post/a.png\"></div>";
    QTest::newRow("ftp-dropped") << "<a href=\"ftp://x.example/f\">x</a>" << base << "<a>x</a>";
    QTest::newRow("img-without-src-dropped") << "<img alt=\"pixel\">t" << base << "t";
    QTest::newRow("rel-replaced") << "<a href=\"http://x.example/\" rel=\"opener\">x</a>" << base
                                  << "<a href=\"http://x.example/\" rel=\"noopener noreferrer\">x</a>";
}

void TestSanitizer::urls()
{
    QFETCH(QString, html);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    const QString safe = HtmlSanitizer::sanitize(html, base);
    QCOMPARE(safe, expected);
    // The second pass gets the same base, which must not change URLs that are already absolute,
    // nor add a second rel.
    QCOMPARE(HtmlSanitizer::sanitize(safe, base), safe);
}

// Rows for structureKept(), compared as whole strings. The expected markup is written the way the
// sanitiser writes it: lower-case names, double quotes, and end tags that the input left out. It
// also has to be its own sanitised form, since the test feeds it back.
void TestSanitizer::structureKept_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");

    QTest::newRow("formatting") << "<p>a <b>b</b> <i>i</i> <em>e</em> <strong>s</strong> <code>c</code></p>"
                                << "<p>a <b>b</b> <i>i</i> <em>e</em> <strong>s</strong> <code>c</code></p>";
    QTest::newRow("list") << "<ul><li>1<li>2</ul>" << "<ul><li>1</li><li>2</li></ul>";
    // The HTML parser puts a tbody around rows that stand directly in a table, and the output
    // shows the tree it built.
    QTest::newRow("table-gets-tbody") << "<table><tr><td colspan=2>x</td></tr></table>"
                                      << "<table><tbody><tr><td colspan=\"2\">x</td></tr></tbody></table>";
    QTest::newRow("figure") << "<figure><img src=\"http://x.example/a.png\" alt=\"A\"><figcaption>c</figcaption></figure>"
                            << "<figure><img src=\"http://x.example/a.png\" alt=\"A\"><figcaption>c</figcaption></figure>";
    // A parser drops one line feed directly after <pre>. The content here is therefore one line
    // feed and x, and the writer puts the dropped one back; without it the second pass would lose
    // another line.
    QTest::newRow("blockquote-pre") << "<blockquote><pre>\n\nx</pre></blockquote>" << "<blockquote><pre>\n\nx</pre></blockquote>";
    // The line feed follows the meta, so the parser keeps it. Once the meta is gone it comes first
    // in the pre, and a second one has to be written in front to save it from being dropped on
    // reading.
    QTest::newRow("pre-line-feed-after-dropped-element") << "<pre><meta>\nx</pre>" << "<pre>\n\nx</pre>";
    QTest::newRow("pre-line-feed-after-dropped-image") << "<pre><img alt=a>\nx</pre>" << "<pre>\n\nx</pre>";
    QTest::newRow("pre-line-feed-in-unwrapped-element") << "<pre><font>\nx</font></pre>" << "<pre>\n\nx</pre>";
    // The b stays, so the line feed is not directly after <pre> and must not be doubled. In the
    // next row the x in front has the same effect.
    QTest::newRow("pre-line-feed-in-kept-element") << "<pre><b>\nx</b></pre>" << "<pre><b>\nx</b></pre>";
    QTest::newRow("pre-line-feed-after-text") << "<pre>x<font>\ny</font></pre>" << "<pre>x\ny</pre>";
    QTest::newRow("unknown-unwrapped") << "<font color=red><custom-tag>text</custom-tag></font>" << "text";
    QTest::newRow("form-unwrapped") << "<form><p>text</p></form>" << "<p>text</p>";
    QTest::newRow("id-class-dropped") << "<p id=\"a\" class=\"b\" lang=\"en\">x</p>" << "<p lang=\"en\">x</p>";
    QTest::newRow("entities-kept-as-text") << "a &amp; b &lt;c&gt; &copy;" << "a &amp; b &lt;c&gt; \u00a9";
    QTest::newRow("plain-text-fast") << "just text > more" << "just text &gt; more";
    QTest::newRow("empty") << "" << "";
    // What the parser makes of tags that are not nested as written: their tree, not the tags.
    QTest::newRow("feed-markup")
        << "<P>Read <A HREF=\"http://x.example/a?b=1&amp;c=2\" title=\"&quot;T&quot; &mdash; &#8217;\">this</A>&hellip;"
           "<br/><IMG SRC=\"http://x.example/p.png\" ALT=\"p\" /></P>\n<ul><li>one</li><li>two &amp; <b>2</b></li></ul>"
        << "<p>Read <a href=\"http://x.example/a?b=1&amp;c=2\" title=\"&quot;T&quot; \u2014 \u2019\" "
           "rel=\"noopener noreferrer\">this</a>\u2026<br><img src=\"http://x.example/p.png\" alt=\"p\"></p>\n"
           "<ul><li>one</li><li>two &amp; <b>2</b></li></ul>";
    QTest::newRow("single-quoted-attributes-and-query-ampersands")
        << "<a href='http://x.example/?a=1&b=2&amp;c=3' title='it&apos;s'>x</a>"
        << "<a href=\"http://x.example/?a=1&amp;b=2&amp;c=3\" title=\"it's\" rel=\"noopener noreferrer\">x</a>";
    QTest::newRow("bare-ampersands") << "a & b &c <b>AT&T</b>" << "a &amp; b &amp;c <b>AT&amp;T</b>";
    QTest::newRow("emoji") << "<p>\U0001F600 ok</p>\U0001F600" << "<p>\U0001F600 ok</p>\U0001F600";
    QTest::newRow("img-end-tag-ignored") << "<p><img src=\"http://x.example/i.png\"></img>t</p>"
                                         << "<p><img src=\"http://x.example/i.png\">t</p>";
    QTest::newRow("br-end-tag-is-br") << "a</br>b" << "a<br>b";
    QTest::newRow("nested-a-closes-the-first") << "<a href=\"http://x.example/1\">a<a href=\"http://x.example/2\">b</a></a>"
        << "<a href=\"http://x.example/1\" rel=\"noopener noreferrer\">a</a>"
           "<a href=\"http://x.example/2\" rel=\"noopener noreferrer\">b</a>";
    // The div closes the p, so the later </p> finds none open, and the parser makes an empty p for
    // it.
    QTest::newRow("block-closes-p") << "<p>a<div>b</div></p>" << "<p>a</p><div>b</div><p></p>";
    QTest::newRow("heading-closes-heading") << "<h2>a<h3>b</h3></h2>" << "<h2>a</h2><h3>b</h3>";
    QTest::newRow("li-closes-li") << "<li>a<li>b" << "<li>a</li><li>b</li>";
    QTest::newRow("pre-eats-first-line-feed") << "<pre>\nx</pre>" << "<pre>x</pre>";
    // The rule covers a line feed written as a reference as well, because it acts on the decoded
    // character.
    QTest::newRow("pre-eats-line-feed-reference") << "<pre>&#10;x</pre>" << "<pre>x</pre>";
    QTest::newRow("repeated-attribute-first-wins") << "<p title=\"a\" title=\"b\">x</p>" << "<p title=\"a\">x</p>";
    QTest::newRow("unclosed-at-end") << "<p><b>x" << "<p><b>x</b></p>";
    QTest::newRow("stray-end-tag") << "a</b>c" << "ac";
    // The parser closes the i together with the b and opens it again for the y, so both letters
    // keep their formatting in a properly nested tree.
    QTest::newRow("end-tag-misnested") << "<b><i>x</b>y</i>" << "<b><i>x</i></b><i>y</i>";
    // Read back, a control character or a carriage return would not be what a reference made of it.
    QTest::newRow("control-reference-replaced") << "<p>a&#8;b&#13;c</p>" << "<p>a\ufffdb\nc</p>";
    QTest::newRow("c1-reference-in-attribute") << "<p title=\"a&#x81;b\">x</p>" << "<p title=\"a\ufffdb\">x</p>";
}

void TestSanitizer::sanitizeUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected"); // null: refused

    const QString base = QStringLiteral("https://example.org/feed/");
    QTest::newRow("https") << "https://x.example/a" << base << "https://x.example/a";
    QTest::newRow("relative-resolved") << "../post/1" << base << "https://example.org/post/1";
    QTest::newRow("relative-without-base") << "post/1" << QString() << "post/1";
    QTest::newRow("mailto") << "mailto:ann@example.org" << base << "mailto:ann@example.org";
    // Outer blanks, the tab and the capitals must all be discounted before the scheme is compared.
    QTest::newRow("javascript-with-blanks") << " Java\tScript:alert(1)" << base << QString();
    QTest::newRow("data") << "data:text/html,x" << base << QString();
    QTest::newRow("data-image-refused-outside-img") << "data:image/png;base64,AAAA" << base << QString();
    // The literal is split because a hex escape takes all the hex digits that follow: \x01b would
    // be a single character. A control character within the URL refuses it, while the next row
    // shows that those at the ends are merely trimmed.
    QTest::newRow("control-character-inside") << "http://x.example/a\x01" "b" << base << QString();
    QTest::newRow("controls-at-ends-trimmed") << "\x01http://x.example/ " << base << "http://x.example/";
    QTest::newRow("empty") << "" << base << QString();
}

void TestSanitizer::sanitizeUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    const QString kept = HtmlSanitizer::sanitizeUrl(url, base);
    QCOMPARE(kept, expected);
    // A null QString compares equal to an empty one, so the comparison above cannot tell a refusal
    // from an empty result. This line does, and callers can rely on isNull() for a refused URL.
    QCOMPARE(kept.isNull(), expected.isNull());
}

void TestSanitizer::structureKept()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(HtmlSanitizer::sanitize(html), expected);
    QCOMPARE(HtmlSanitizer::sanitize(expected), expected);
}

void TestSanitizer::policy()
{
    // With no hosts listed in the default policy, an iframe is dropped whole whatever its address.
    const QString embed = QStringLiteral("<iframe src=\"https://www.youtube.com/embed/x\" width=\"560\" onload=\"x()\" srcdoc=\"y\"></iframe>");
    QCOMPARE(HtmlSanitizer::sanitize(embed), QString());

    HtmlPolicy videos;
    videos.setIframeHosts({QStringLiteral("WWW.YouTube.com")});
    const QString kept = HtmlSanitizer::sanitize(embed, QString(), videos);
    // An admitted frame keeps src and width, loses onload and srcdoc, and is given a sandbox
    // attribute. Sanitising it again, below, must not add a second one.
    QCOMPARE(kept, QStringLiteral("<iframe src=\"https://www.youtube.com/embed/x\" width=\"560\" "
                                  "sandbox=\"allow-scripts allow-same-origin allow-popups allow-presentation\"></iframe>"));
    QCOMPARE(HtmlSanitizer::sanitize(kept, QString(), videos), kept);
    // The host has to be matched to its end: a name that only begins with youtube.com belongs to
    // another domain.
    QCOMPARE(HtmlSanitizer::sanitize(QStringLiteral("<iframe src=\"https://youtube.com.evil.example/\"></iframe>"), QString(), videos),
             QString());
    QCOMPARE(HtmlSanitizer::sanitize(QStringLiteral("<iframe src=\"javascript:alert(1)\"></iframe>"), QString(), videos), QString());

    HtmlPolicy classes;
    classes.setAllowClasses(true);
    // The two switches are independent: class is let through while the id is still dropped, until
    // it is allowed as well.
    QCOMPARE(HtmlSanitizer::sanitize(QStringLiteral("<p class=\"note\" id=\"x\">a</p>"), QString(), classes),
             QStringLiteral("<p class=\"note\">a</p>"));
    classes.setAllowIds(true);
    QCOMPARE(HtmlSanitizer::sanitize(QStringLiteral("<p class=\"note\" id=\"x\">a</p>"), QString(), classes),
             QStringLiteral("<p class=\"note\" id=\"x\">a</p>"));

    const QString dataImage = QStringLiteral("<img src=\"data:image/png;base64,iVBORw0KGgo=\">");
    HtmlPolicy data;
    data.setAllowDataImages(true);
    QCOMPARE(HtmlSanitizer::sanitize(dataImage, QString(), data), dataImage);
    // Without the switch the src is refused, and an img with no src is removed altogether, which
    // leaves an empty result.
    QCOMPARE(HtmlSanitizer::sanitize(dataImage), QString());
    // The switch is for image sources alone. In a link the same URL is still refused, and the a
    // remains without its href.
    QCOMPARE(HtmlSanitizer::sanitize(QStringLiteral("<a href=\"data:image/png;base64,iVBORw0KGgo=\">x</a>"), QString(), data),
             QStringLiteral("<a>x</a>"));

    HtmlPolicy noImages;
    noImages.setAllowImages(false);
    QCOMPARE(HtmlSanitizer::sanitize(QStringLiteral("<p>a<img src=\"http://x.example/a.png\">b</p>"), QString(), noImages),
             QStringLiteral("<p>ab</p>"));

    // A changed copy leaves the original (and the default) alone.
    HtmlPolicy withoutTables;
    withoutTables.disallowElement(QStringLiteral("table"));
    QVERIFY(!withoutTables.allowsElement(QStringLiteral("table")));
    QVERIFY(HtmlPolicy().allowsElement(QStringLiteral("table")));
    QVERIFY(!HtmlPolicy().allowsElement(QStringLiteral("label")));
    HtmlPolicy labels;
    // Adding an element brings in only the attributes listed with it, so the onclick in the next
    // check is dropped. The return value says whether the policy accepted the addition.
    QVERIFY(labels.allowElement(QStringLiteral("label"), {QStringLiteral("for")}));
    QCOMPARE(HtmlSanitizer::sanitize(QStringLiteral("<label for=\"x\" onclick=\"y\">l</label>"), QString(), labels),
             QStringLiteral("<label for=\"x\">l</label>"));
    QVERIFY(HtmlPolicy().allowedAttributes(QStringLiteral("a")).contains(QStringLiteral("href")));
}

void TestSanitizer::policyRefusesDangerousElements()
{
    HtmlPolicy policy;
    // The array holds plain C strings because the name doubles as the failure message, which
    // QVERIFY2 takes as const char *.
    for (const char *name : {"script", "style", "iframe", "object", "embed", "form", "input", "meta", "link", "base",
                             "template", "svg", "math", "noscript", "textarea", "title"})
        QVERIFY2(!policy.allowElement(QLatin1String(name)), name);
    // p is already an allowed element, so these calls are refused for the attribute alone. The
    // comparison at the end confirms that a refused call leaves no trace in the policy.
    QVERIFY(!policy.allowElement(QStringLiteral("p"), {QStringLiteral("onclick")}));
    QVERIFY(!policy.allowElement(QStringLiteral("p"), {QStringLiteral("style")}));
    // An unknown name is turned down too, so a misspelt element shows up as false instead of being
    // silently accepted.
    QVERIFY(!policy.allowElement(QStringLiteral("no-such-element")));
    QCOMPARE(HtmlSanitizer::sanitize(QStringLiteral("<p onclick=\"x\" style=\"y\">a</p>"), QString(), policy),
             QStringLiteral("<p>a</p>"));
}

void TestSanitizer::plainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");

    QTest::newRow("tags-and-entities") << "<p>a &amp; <b>b</b></p>" << "a & b";
    // Block elements and br each begin a new line, with no blank lines between adjacent blocks and
    // no line feed at the end.
    QTest::newRow("blocks-are-lines") << "<h1>T</h1><p>one</p><p>two<br>three</p><ul><li>x</li><li>y</li></ul>"
                                      << "T\none\ntwo\nthree\nx\ny";
    // A non-breaking space counts as whitespace here, so together with the blank after it it
    // becomes one ordinary blank.
    QTest::newRow("whitespace-collapsed") << "  a \n\t b&nbsp; c  " << "a b c";
    QTest::newRow("script-and-style-left-out") << "a<script>x()</script><style>p{}</style>b" << "ab";
    // Decoding the references would produce a real script tag, so a < that could open one is
    // replaced by its full-width form, U+FF1C. The > may stay, since it opens nothing. In the next
    // row the < is followed by a blank or a digit and is left alone.
    QTest::newRow("escaped-tag-defused") << "&lt;script&gt;alert(1)&lt;/script&gt;" << "\uff1cscript>alert(1)\uff1c/script>";
    QTest::newRow("comparison-kept") << "a &lt; b, &lt;3" << "a < b, <3";
    // Plain text drops control characters, whereas sanitize() writes a replacement character for a
    // reference to one.
    QTest::newRow("controls-removed") << "a&#1;b&#x7f;c" << "abc";
    QTest::newRow("table-cells-apart") << "<table><tr><td>a</td><td>b</td></tr></table>" << "a b";
    QTest::newRow("empty") << "" << "";
}

void TestSanitizer::plainText()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(HtmlSanitizer::toPlainText(html), expected);
}

void TestSanitizer::deepNesting()
{
    // The walk keeps its own stack: a hostile depth is not a stack overflow.
    const int depth = 20000;
    const QString html = QStringLiteral("<div>").repeated(depth) + QStringLiteral("deep") + QStringLiteral("</div>").repeated(depth);
    const QString safe = HtmlSanitizer::sanitize(html);
    QVERIFY(safe.contains(QStringLiteral("deep")));
    QCOMPARE(HtmlSanitizer::toPlainText(html), QStringLiteral("deep"));

    // Unclosed, the same goes to the parser, whose work grows with the square of the
    // depth: past a few thousand levels only the text is kept, escaped.
    const QString unclosed = QStringLiteral("<div>").repeated(200000) + QStringLiteral("deep &amp; <b>bold</b>");
    const QString text = HtmlSanitizer::sanitize(unclosed);
    // Tags become blanks, so the blank before <b> and the one standing for it give two. The
    // reference is not decoded but escaped as written, which turns &amp; into &amp;amp;. The
    // failure message is cut to the last 40 characters because the input is about a million long.
    QVERIFY2(!text.contains(u'<') && text.contains(QStringLiteral("deep &amp;amp;  bold")), qPrintable(text.right(40)));
    QCOMPARE(HtmlSanitizer::sanitize(text), text);
    // On this path plain text leaves &amp; undecoded as well, but runs of blanks are collapsed, so
    // only one stands before "bold".
    QCOMPARE(HtmlSanitizer::toPlainText(unclosed), QStringLiteral("deep &amp; bold"));
    // Below that the tree is kept; and a long row of paragraphs or items without end tags
    // is a row, not a nesting.
    QVERIFY(HtmlSanitizer::sanitize(QStringLiteral("<div>").repeated(3000) + u'x').startsWith(QStringLiteral("<div><div>")));
    // A new p closes the open one, and a new li the li before it, so 20000 of them stay at a
    // constant depth. Counting start tags without this rule would wrongly send both inputs down
    // the text-only path.
    QVERIFY(HtmlSanitizer::sanitize(QStringLiteral("<p>a").repeated(20000)).startsWith(QStringLiteral("<p>a</p><p>a</p>")));
    QVERIFY(HtmlSanitizer::sanitize(QStringLiteral("<ul>") + QStringLiteral("<li>a").repeated(20000))
                .startsWith(QStringLiteral("<ul><li>a</li><li>a</li>")));
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The moc file has to
// be included after it because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestSanitizer)
#include "tst_sanitizer.moc"
