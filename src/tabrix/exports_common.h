#pragma once
// The library shows only its exports; everything else is hidden.

#define TABRIX_EXPORT extern "C" __attribute__((visibility("default")))
