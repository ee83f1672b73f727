#pragma once

#include "foundation/ui/PageManager.h"
#include "home/news/NewsItem.h"

namespace Tessaron::UI {

/// An announcement of the events feed, with or without a link to follow.
class NewsPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mTitleTxt)
    SCENE_REF(Text, mMessageTxt)
    SCENE_REF(Button, mOkBtn)
    /// Holds the two buttons of an announcement with a link.
    SCENE_REF(Node, mQuestion)
    SCENE_REF(Button, mYesBtn)
    SCENE_REF(Button, mNoBtn)

    /// Fills the pop-up and acknowledges the announcement.
    void Set(const NewsItem& item);
    void OpenLink();
    void Hide() override;

private:
    void OnCreated() override;

    Json nowNews;
};

} // namespace Tessaron::UI
