#pragma once
// InputSource: what feeds Input. Input polls the installed source at the start of every frame;
// the source pushes whatever happened since the last poll through Input's Press/Move/Release
// calls. The window backend and ScriptedInput are sources.
namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll() = 0;
};

}  // namespace engine
