#include "tests/support/InterfaceTest.h"

namespace Velk
{

void InterfaceTest::RestartInterface()
{
    Restart();
    StartInterface();
}

} // namespace Velk
