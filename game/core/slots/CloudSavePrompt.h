#pragma once
// The prompt that offers the cloud copy of the collection, as the cloud save opens it.
#include "engine/core/Component.h"

class CloudSavePrompt : public engine::Component {
public:
    virtual void OpenPanel(int mode) = 0;
    virtual void ClosePanel() = 0;
};
