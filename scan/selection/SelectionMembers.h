#pragma once
// The check-state and selected-size members of the results window, one set
// per result tree, named by the tree's suffix. Each is a thin entry into the
// one engine (scan/selection/SelectionEngine.h) applied to its own tree.

#define VEX_SELECTION_MEMBERS(S)                                                                   \
    void MarkChildAccordingToParent##S(unsigned int id, unsigned char on);                         \
    void MarkChildAccordingToRoot##S(unsigned int id, unsigned int on);                            \
    void MarkRootAccordingToChild##S(unsigned int id);                                             \
    void CheckDuplicateRootItem##S(unsigned int id);                                               \
    void MarkParentAccordingToChild##S(unsigned int id);                                           \
    void MarkEnableDupItem##S(unsigned int id);                                                    \
    void CheckToRoot##S(unsigned int id, int state);                                               \
    /** Recounts the tree's selection; returns the grand total of all trees as size text. */      \
    QString GetSizeSlimsInfo##S();                                                                 \
    /** The tally, then the grand total in the selected-size label. */                            \
    void ShowSizeInfo##S();
