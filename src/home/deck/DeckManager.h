#pragma once

#include "home/cosmetics/CosmeticList.h"
#include "home/deck/DeckItem.h"

Q_MOC_INCLUDE("home/deck/PreviewController.h")

namespace DeckSystem {

class PreviewController;

/// The slots that hold the player's choice of emoji or phrases for matches. Every change is stored at once.
class DeckManager : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_LIST(DeckSystem::DeckItem, items)
    SCENE_REF(DeckSystem::PreviewController, preview)

    /// Reads the stored deck, or takes the default one, and hands it to the catalogue. Codes that name no item are
    /// left out, so that their slots are empty.
    void Load();
    /// Loads the deck and shows it.
    void Init();
    bool Holds(const QString& code) const;

    virtual void StartShake();
    virtual void StopShake();

    /// What the deck is chosen from.
    CosmeticList& catalogue;
    Event<> onChanged;

protected:
    DeckManager(QString key, std::vector<QString> defaultCodes, CosmeticList& source, std::vector<QString>& codes);

private:
    void OnCreated() override;

    void Select(DeckItem* slot);
    void AddToDeck(const Cosmetic& item);
    void UpdateData();
    void UpdateDeckUI() const;
    void Save();
    void FinishChange() const;

    QString _key;
    std::vector<QString> _defaultCodes;
    /// The catalogue's own deck list, which the match reads.
    std::vector<QString>& indexes;
};

} // namespace DeckSystem
