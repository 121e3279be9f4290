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
