#include "app/desktop/ConsoleHost.h"

#include <ostream>
#include <stdexcept>

namespace quorvale {

void ConsoleHost::onHostCall(std::string_view name, std::string_view text) {
    report.onHostCall(name, text);
    if (reportFile && name == HostCall::GAME_END) {
        saveReport();
    }
    if (commands != nullptr && name != HostCall::GET_GAME_DATA) {
        print(name, text);
    }
}

void ConsoleHost::saveReport() const {
    const std::string xml = report.toXml();
    try {
        reportFile->write(xml);
    } catch (const std::runtime_error& error) {
        // A game that has been played cannot be had again, so it goes where the player can still save it.
        throw std::runtime_error(error.what() + std::string(" This is the report:\n") + xml);
    }
}

void ConsoleHost::print(std::string_view name, std::string_view text) const {
    *commands << name << (text.empty() ? "" : " ") << text << '\n';
    if (name == HostCall::GAME_QUIT && !commands->flush()) {
        throw std::runtime_error("Standard output cannot be written.");
    }
}

} // namespace quorvale
