#pragma once

// An ordered list from which nothing is taken in passing: a member flags itself, and a later sweep fills its slot with
// the list's last member. Recorded games depend on the order that results.
//
// The list knows which slots are flagged and which are awake (have work to do in a step), so a walk costs nothing for
// the many members that only stand there, and still meets the others exactly as a walk over every slot would. Walks
// go by slot number, so a visitor may add, flag and wake members, and the visitor of the awake ones may also sweep.
//
// The list shares the ownership of its members. One that outlives its place, or the list, keeps its flag.

#include "util/SlotSet.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace quorvale {

template <typename Member>
class SlotList;

class SlotListMember {
public:
    SlotListMember(const SlotListMember&) = delete;
    SlotListMember& operator=(const SlotListMember&) = delete;

    // Nothing ever clears it.
    [[nodiscard]] bool removeFlag() const { return flagged; }

protected:
    SlotListMember() = default;
    ~SlotListMember() = default;

    void setRemoveFlag() {
        flagged = true;
        publish();
    }

    // A member starts asleep.
    void setAwake(bool isAwake) {
        awake = isAwake;
        publish();
    }

private:
    template <typename Member>
    friend class SlotList;

    struct Marks {
        SlotSet flagged;
        SlotSet awake;
    };

    void enter(Marks& listMarks, std::size_t listSlot) {
        marks = &listMarks;
        slot = listSlot;
        publish();
    }

    void leave() {
        marks->flagged.set(slot, false);
        marks->awake.set(slot, false);
        marks = nullptr;
    }

    void publish() {
        if (marks != nullptr) {
            marks->flagged.set(slot, flagged);
            marks->awake.set(slot, awake);
        }
    }

    Marks* marks = nullptr;
    std::size_t slot = 0;
    bool flagged = false;
    bool awake = false;
};

template <typename Member>
class SlotList {
public:
    SlotList() = default;
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;

    ~SlotList() {
        for (const auto& member : members) {
            member->marks = nullptr;
        }
    }

    [[nodiscard]] std::size_t size() const { return members.size(); }
    [[nodiscard]] const std::shared_ptr<Member>& operator[](std::size_t slot) const { return members[slot]; }

    // For walks that add nothing.
    [[nodiscard]] auto begin() const { return members.begin(); }
    [[nodiscard]] auto end() const { return members.end(); }

    void add(std::shared_ptr<Member> member) {
        member->enter(marks, members.size());
        members.push_back(std::move(member));
    }

    // The visitor gets the slot. A member that a sweep moves below the visited slot is missed by this walk.
    template <typename Visit>
    void forEachAwakeSlot(Visit visit) {
        marks.awake.forEach(visit);
    }

    template <typename Visit>
    void forEachFlagged(Visit visit) const {
        marks.flagged.forEach([&](std::size_t slot) { visit(*members[slot]); });
    }

    // Hands each flagged member to `dismiss` and then drops it, so a member that `dismiss` adds is the one that fills
    // the slot. A member that `dismiss` flags in a slot already passed stays until the next sweep.
    template <typename Dismiss>
    void sweep(Dismiss dismiss) {
        for (auto slot = marks.flagged.firstFrom(0); slot; slot = marks.flagged.firstFrom(*slot)) {
            dismiss(*members[*slot]);
            drop(*slot);
        }
    }

private:
    void drop(std::size_t slot) {
        members[slot]->leave();
        if (slot + 1 < members.size()) {
            members[slot] = std::move(members.back());
            members[slot]->leave();
            members[slot]->enter(marks, slot);
        }
        members.pop_back();
    }

    SlotListMember::Marks marks;
    std::vector<std::shared_ptr<Member>> members;
};

} // namespace quorvale
