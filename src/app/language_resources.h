#pragma once
// Binding of the optional language module at start-up. When the library is
// there it becomes the source of every resource, replacing the program's own
// set as a whole, and it stays loaded until the process ends.

namespace kv {

// Makes the program's own set the source, then loads the language module from
// the program's folder; when it loads, its set becomes the source (a module
// without a usable set then leaves every resource missing). True when the
// module loaded.
bool BindLanguageResources();

bool LanguageResourcesLoaded();

// Back to the program's own set, the module released.
void ResetLanguageResourcesForTesting();

}  // namespace kv
