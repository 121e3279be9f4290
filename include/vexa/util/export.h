#pragma once

/// Marks what the shared library exports. Everything else is hidden.
#if defined(VEXA_STATIC)
#define VEXA_API
#elif defined(_WIN32) && defined(VEXA_BUILDING)
#define VEXA_API __declspec(dllexport)
#elif defined(_MSC_VER)
#define VEXA_API __declspec(dllimport)
#elif defined(_WIN32)
#define VEXA_API
#else
#define VEXA_API __attribute__((visibility("default")))
#endif

/// Marks a class that an exported class declares for its own use, such as its implementation, so that it stays hidden
/// with all that is made of it.
#if defined(_WIN32)
#define VEXA_LOCAL
#else
#define VEXA_LOCAL __attribute__((visibility("hidden")))
#endif
