// A tab-bar library of an older make: every export that the viewer binds
// but the ini reader _kvwDLL071. Each does nothing.

#include <cstdint>

#define KV_EXPORT extern "C" __attribute__((visibility("default")))

KV_EXPORT int CreateTabBar(void*, int, void*, void*, void*) __asm__("_kvwDLL034");
KV_EXPORT void ResizeTabBar(int, int) __asm__("_kvwDLL035");
KV_EXPORT void ShowField(int, const char*) __asm__("_kvwDLL036");
KV_EXPORT void ClearTabs() __asm__("_kvwDLL037");
KV_EXPORT void AddTab(const char*, const char*, const char*) __asm__("_kvwDLL038");
KV_EXPORT int SelectedTab() __asm__("_kvwDLL039");
KV_EXPORT void UpdateSheetFormat(const void*) __asm__("_kvwDLL043");
KV_EXPORT void DestroyTabBar(void*) __asm__("_kvwDLL047");
KV_EXPORT void SelectTab(int) __asm__("_kvwDLL031");
KV_EXPORT void UpdateView(const void*, const void*, int) __asm__("_kvwDLL030");
KV_EXPORT void SetBackColor(int) __asm__("_kvwDLL076");
KV_EXPORT void ShowPrompt(const char*) __asm__("_kvwDLL069");
KV_EXPORT void* CreateRuler(void*, int, int) __asm__("_kvwDLL012");
KV_EXPORT void DestroyRuler(void*) __asm__("_kvwDLL011");
KV_EXPORT void SetRulerDivisions(void*, int, const void*, const char* const*, const int32_t*) __asm__("_kvwDLL010");
KV_EXPORT void SetRulerView(void*, int, int, int) __asm__("_kvwDLL009");

int CreateTabBar(void*, int, void*, void*, void*) { return 1; }
void ResizeTabBar(int, int) {}
void ShowField(int, const char*) {}
void ClearTabs() {}
void AddTab(const char*, const char*, const char*) {}
int SelectedTab() { return 0; }
void UpdateSheetFormat(const void*) {}
void DestroyTabBar(void*) {}
void SelectTab(int) {}
void UpdateView(const void*, const void*, int) {}
void SetBackColor(int) {}
void ShowPrompt(const char*) {}
void* CreateRuler(void*, int, int) { return nullptr; }
void DestroyRuler(void*) {}
void SetRulerDivisions(void*, int, const void*, const char* const*, const int32_t*) {}
void SetRulerView(void*, int, int, int) {}
