#pragma once

namespace Velk
{

/// Whether the tests run with the address or thread sanitizer, which slow them by a large factor: a test that
/// measures a pace, or whose work the sanitizers make too long for its time-out, asks this.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool isSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool isSanitized = true;
#else
inline constexpr bool isSanitized = false;
#endif
#else
inline constexpr bool isSanitized = false;
#endif

} // namespace Velk
