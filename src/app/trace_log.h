#pragma once
// Binding of the optional trace library at start-up and its release at the end.

namespace kv {

// Loads the trace library from the program's folder and binds its WriteError;
// traces "Start Session". Without the library (or its export) nothing is bound.
void BindTraceLog();

// Traces "End Session", clears the callback and releases the library.
void ReleaseTraceLog();

bool TraceLogLoaded();

}  // namespace kv
