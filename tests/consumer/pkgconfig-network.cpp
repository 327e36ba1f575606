// Compiled and linked with nothing but `pkg-config --cflags --libs varnel-network`.
#include <varnel/network/httpretriever.h>

int main()
{
    return Varnel::HttpRetriever::describeError(404) == QLatin1String("HTTP 404") ? 0 : 1;
}
