/*
 * Keeps integers and fixed-size texts in doubly linked chains, with one set of templates doing the
 * linking for both. The append functions allocate the nodes, and unlink and releaseChain delete
 * them, so a node pointer handed out by a search dies with its removal. Reading by position leaves
 * a cursor behind, which makes the next nearby read short. Removal drops that cursor because it
 * could name a deleted node or a shifted index; appending at the end disturbs neither.
 */
#include "data/list_containers.h"

#include <cstdlib>

namespace {

// Both lists share the same chain shape; these templates keep one copy of
// the linking logic.
template <typename List, typename Node>
void linkAtEnd(List& list, Node* node) {
    node->next = nullptr;
    if (list.count == 0) {
        node->previous = nullptr;
        list.first = node;
    } else {
        node->previous = list.last;
        list.last->next = node;
    }
    list.last = node;
    ++list.count;
}

template <typename List>
void forgetCursor(const List& list) {
    list.cursor = nullptr;
    list.cursorIndex = -1;
}

// The node must belong to this list. When it is the only one, both ends take its null neighbours
// and the list is left empty.
template <typename List, typename Node>
void unlink(List& list, Node* node) {
    if (node == list.first) list.first = node->next;
    else node->previous->next = node->next;
    if (node == list.last) list.last = node->previous;
    else node->next->previous = node->previous;
    delete node;
    --list.count;
    forgetCursor(list);
}

// Walks from whichever known node is nearest: the first, the last or the
// one reached last time.
template <typename List>
auto* nodeAt(const List& list, int index) {
    decltype(list.first) node = nullptr;
    if (index < 0 || index >= list.count) return node;
    node = list.first;
    int at = 0;
    // With 10 entries, index 7 is 2 steps from the end and 7 from the start, so the walk begins at
    // 9; a cursor at 6 would then win with 1 step.
    if (list.count - 1 - index < index) {
        node = list.last;
        at = list.count - 1;
    }
    if (list.cursor && std::abs(list.cursorIndex - index) < std::abs(at - index)) {
        node = list.cursor;
        at = list.cursorIndex;
    }
    for (; at < index; ++at) node = node->next;
    for (; at > index; --at) node = node->previous;
    list.cursor = node;
    list.cursorIndex = index;
    return node;
}

template <typename List>
void releaseChain(List& list) {
    auto* node = list.count > 0 ? list.first : nullptr;
    while (node) {
        auto* next = node->next;
        delete node;
        node = next;
    }
    list.first = list.last = nullptr;
    list.count = 0;
    forgetCursor(list);
}

// Both texts need a terminator. The end is tested only after the units match, so a text that is a
// prefix of the other differs at its terminator.
bool sameText(const char16_t* a, const char16_t* b) {
    for (;; ++a, ++b) {
        if (*a != *b) return false;
        if (*a == 0) return true;
    }
}

}  // namespace

// Frees nothing: a list that still holds nodes goes through releaseAll instead.
void init(IntList& list) {
    list.first = list.last = nullptr;
    list.count = 0;
    forgetCursor(list);
}

void releaseAll(IntList& list) { releaseChain(list); }

std::int32_t valueAt(const IntList& list, int index) {
    const IntListNode* node = nodeAt(list, index);
    // An index outside the list gives 0, which looks the same as a stored 0.
    return node ? node->value : 0;
}

int appendValue(IntList& list, std::int32_t value) {
    int index = list.count;
    linkAtEnd(list, new IntListNode{nullptr, value, nullptr});
    return index;
}

IntListNode* findValue(const IntList& list, std::int32_t value) {
    IntListNode* node = list.count > 0 ? list.first : nullptr;
    for (; node; node = node->next)
        if (node->value == value) return node;
    return nullptr;
}

int removeAt(IntList& list, int index) {
    if (list.count == 0 || index < 0 || index > list.count - 1) return list.count;
    unlink(list, nodeAt(list, index));
    return list.count;
}

int removeValue(IntList& list, std::int32_t value) {
    if (list.count == 0) return 0;
    // Only the first match goes; later duplicates stay.
    if (IntListNode* node = findValue(list, value)) unlink(list, node);
    return list.count;
}

void init(StringList& list) {
    list.first = list.last = nullptr;
    list.count = 0;
    forgetCursor(list);
}

void releaseAll(StringList& list) { releaseChain(list); }

const char16_t* textAt(const StringList& list, int index) {
    static const char16_t kEmpty[1] = {0};
    const StringListNode* node = nodeAt(list, index);
    return node ? node->text : kEmpty;
}

void appendText(StringList& list, const char16_t* text) {
    auto* node = new StringListNode;
    int i = 0;
    // A null text becomes an empty entry, and a long one is cut after 255 units to leave room for
    // the terminator.
    for (; text && text[i] && i < kStringListTextUnits - 1; ++i) node->text[i] = text[i];
    node->text[i] = 0;
    linkAtEnd(list, node);
}

StringListNode* findText(const StringList& list, const char16_t* text, int* index) {
    int i = 0;
    StringListNode* node = list.count > 0 ? list.first : nullptr;
    for (; node; node = node->next, ++i) {
        if (sameText(node->text, text)) {
            if (index) *index = i;
            return node;
        }
    }
    if (index) *index = -1;
    return nullptr;
}

int removeTextAt(StringList& list, int index) {
    if (index >= 0 && index < list.count) unlink(list, nodeAt(list, index));
    // The index comes back even when it was out of range and nothing was removed.
    return index;
}

int removeText(StringList& list, const char16_t* text) {
    if (list.count == 0) return -1;
    int index = -1;
    if (StringListNode* node = findText(list, text, &index)) unlink(list, node);
    return index;
}
