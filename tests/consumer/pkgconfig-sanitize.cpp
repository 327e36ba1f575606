// Compiled and linked with nothing but `pkg-config --cflags --libs varnel-sanitize`.
#include <varnel/sanitize/htmlsanitizer.h>

int main()
{
    return Varnel::HtmlSanitizer::sanitize(QStringLiteral("<b onclick=x()>b</b>")) == QLatin1String("<b>b</b>") ? 0 : 1;
}
