// Compiled and linked with nothing but `pkg-config --cflags --libs varnel`.
#include <varnel/varnel.h>

int main()
{
    return Varnel::dateTimeToString(1).isEmpty() ? 1 : 0;
}
