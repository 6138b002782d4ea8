#include "platform/os/SecureRandom.h"

#include <sys/random.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>

namespace Velk::Os
{

bool FillWithSecureRandom(std::span<std::uint8_t> bytes)
{
    std::size_t filled = 0;
    while (filled < bytes.size())
    {
        // A signal may cut a request short, and a large one may be answered in parts.
        const ssize_t count = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        filled += std::size_t(count);
    }
    return true;
}

} // namespace Velk::Os
