// Linked into every program of a sanitizer build, so that only our own leaks are reported.
// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizer chooses the name

/// Fontconfig keeps its configuration, behind offsets instead of pointers, until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

// NOLINTEND(bugprone-reserved-identifier)

/// Keeps the GL driver loaded: once it is gone, what its globals hold looks lost, and from nowhere.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
