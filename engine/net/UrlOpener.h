#pragma once
// UrlOpener: hands a link to the platform (a browser, a store, a mail program).
//
// The window backend installs the system opener; headless runs and tests keep the recorder,
// which only remembers what it was asked to open. Only http, https, mailto and market links
// are handed on; anything else is refused with a warning, so a link can never open a file or
// start a program.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class UrlOpener {
public:
    using Backend = std::function<bool(const std::string& url)>;

    // False when the link was refused or the platform could not open it.
    static bool Open(const std::string& url);
    // Installs the platform's opener; nullptr puts the recorder back.
    static void SetBackend(Backend backend);
    // What the recorder was asked to open, oldest first.
    static const std::vector<std::string>& recorded();
    static void Reset();
};

}  // namespace engine
