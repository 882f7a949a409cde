#pragma once

#include <memory>
#include <vector>

namespace Engine {

// A container lent for one walk (a snapshot of a list that the walk may change) and handed back
// empty, from containers kept between walks, so that the walks of every frame allocate nothing
// once the containers are big enough. One container per nesting level, since a walk may start
// another of the same kind. Main thread only, as the frame is.
template <class Container>
class ScratchList {
public:
    ScratchList() {
        auto& pool = Pool();
        if (pool.lists.size() <= pool.depth) pool.lists.push_back(std::make_unique<Container>());
        m_List = pool.lists[pool.depth++].get();
    }
    ~ScratchList() {
        m_List->clear();
        --Pool().depth;
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    Container& operator*() const { return *m_List; }
    Container* operator->() const { return m_List; }

private:
    struct Lists {
        std::vector<std::unique_ptr<Container>> lists;
        size_t depth = 0;
    };
    // Never destroyed: walks during the teardown at exit still find it.
    static Lists& Pool() {
        static auto* pool = new Lists;
        return *pool;
    }
    Container* m_List;
};

}  // namespace Engine
