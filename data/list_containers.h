#pragma once
// The two doubly linked lists that carry every variable-length collection of
// the program: integers (the Learning List, list-view item data) and
// fixed-size wide texts (list-view and drop-down item texts). Every operation
// walks the chain from the first node; the lists are short.
#include <cstdint>

struct IntListNode {
    IntListNode* previous;
    std::int32_t value;
    IntListNode* next;
};

struct IntList {
    IntListNode* first = nullptr;
    IntListNode* last = nullptr;
    std::int32_t count = 0;
    // The node positional access reached last, and its index; forgotten
    // whenever a node is removed.
    mutable IntListNode* cursor = nullptr;
    mutable int cursorIndex = -1;
};

constexpr int kStringListTextUnits = 256;  // including the terminator

struct StringListNode {
    StringListNode* previous;
    char16_t text[kStringListTextUnits];
    StringListNode* next;
};

struct StringList {
    StringListNode* first = nullptr;
    StringListNode* last = nullptr;
    std::int32_t count = 0;
    mutable StringListNode* cursor = nullptr;
    mutable int cursorIndex = -1;
};

void init(IntList& list);
void releaseAll(IntList& list);
std::int32_t valueAt(const IntList& list, int index);          // 0 <= index < count
int appendValue(IntList& list, std::int32_t value);            // returns the new node's index
IntListNode* findValue(const IntList& list, std::int32_t value);
int removeAt(IntList& list, int index);                         // returns the count afterwards
int removeValue(IntList& list, std::int32_t value);             // returns the count afterwards

void init(StringList& list);
void releaseAll(StringList& list);
const char16_t* textAt(const StringList& list, int index);      // 0 <= index < count
void appendText(StringList& list, const char16_t* text);        // copies at most 255 units
StringListNode* findText(const StringList& list, const char16_t* text, int* index);
int removeTextAt(StringList& list, int index);                  // returns index
int removeText(StringList& list, const char16_t* text);         // index removed, or -1
