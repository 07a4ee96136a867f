#pragma once

// Owns views and renders them in order. The sweep fills a freed slot with the last view, which from then on queues its
// images earlier and so lies under others of the same depth.

#include "game/views/BaseView.h"

#include <memory>
#include <utility>
#include <vector>

namespace quorvale {

class ViewList {
public:
    template <class View, class... Arguments>
    void add(Arguments&&... arguments) {
        _views.push_back(std::make_unique<View>(std::forward<Arguments>(arguments)...));
    }

    void render(int tick) {
        for (const auto& view : _views) {
            view->render(tick);
        }
    }

    void sweep() {
        for (std::size_t slot = 0; slot < _views.size();) {
            if (_views[slot]->removeFlag()) {
                _views[slot].swap(_views.back());
                _views.pop_back();
            } else {
                ++slot;
            }
        }
    }

private:
    std::vector<std::unique_ptr<BaseView>> _views;
};

} // namespace quorvale
