#pragma once
// Every deployment setting the app knows, with its compiled-in default. A settings file may override
// them; any other key in it is an error.

namespace frk {
class Settings;
}

namespace frk::app {

void declareSettings(Settings& settings);

}  // namespace frk::app
