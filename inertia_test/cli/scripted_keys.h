#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "key_script.h"
#include "key_source.h"

namespace inermo::cli {

// Delivers a script's keys one per poll, without waiting; a mark met on the way calls the
// capture function first. Finished once every step is used.
class ScriptedKeys final : public screen::KeySource {
  public:
    using Capture = std::function<void(const std::string& mark)>;

    explicit ScriptedKeys(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}
    void on_mark(Capture capture) { capture_ = std::move(capture); }

    screen::Key poll() override;
    void idle() override {}
    bool finished() const override { return next_ >= steps_.size(); }

    std::size_t keys_delivered() const { return delivered_; }

  private:
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    std::size_t delivered_ = 0;
    Capture capture_;
};

}  // namespace inermo::cli
