// The base's data item "PARAMBASE": it owns the serialiser of every
// parameter block, filed by tag, and applies the parameter-modification
// commands to the block they name. It reads and writes no data of its own:
// the parameter section writes and reads the blocks in its order.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"
#include "invocation/basefile/CustomNetDonnee.h"

#include <map>

XI_DECLARER_RS(RS_BlocParametresInconnu_S,
               u"La commande porte sur le bloc de paramètres \"%s\" que la base ne connaît pas");

inline constexpr const Char* cNomDonneeParametresBase = u"PARAMBASE";

class TNetDonneeParametresBaseFen : public TCustomNetDonnee
{
  XI_DECLARER_CLASSE(TNetDonneeParametresBaseFen, TCustomNetDonnee)

  // The item's first version follows the product that wrote the base:
  // 16.0.0.0 for the timetabling product, 11.0.0.0 for the grades product,
  // none otherwise.
  TNetDonneeParametresBaseFen(const Intf<IInfosNetBase>& ABase, const TypeContexteNetParametres& AContexte,
                              const TypeBlocsParametresFen& ABlocs);
  ~TNetDonneeParametresBaseFen() override;

  // The context and the blocks the serialisers read; the owner keeps them
  // up to date (version and product while a file is read).
  TypeContexteNetParametres& Contexte() { return FContexte; }
  const TypeBlocsParametresFen& Blocs() const { return FBlocs; }

  // The serialisers of the blocks the base has, in the order of creation
  // ("ABS", "BRE", "CTCT", "DEP", "EXP", "PGEP", "GRL", "ANNEE", "CALC",
  // "PCF", "PID", "IMP", "LIBL", "MON", "NOT", "PRV", "PROP", "RESS", "SIT",
  // "STAT", "PTA").
  void CreerSerialiseurs();
  // Filed under its tag (nil is ignored); a serialiser already there for
  // the tag is replaced.
  void Ajouter(TNetParametresBase* ASerialiseur);
  // Nil when no serialiser has the tag (any case).
  TNetParametresBase* Serialiseur(StringView ATag) const;
  // The serialiser of the teacher edition's own block, which a base of
  // that edition gives (owned; nil: the base is not of that edition, and
  // a previous one is freed). Written after the others, outside their
  // order; commands reach it under its tag.
  void SetSerialiseurEditionEnseignant(TNetParametresBase* ASerialiseur);
  TNetParametresBase* SerialiseurEditionEnseignant() const { return FSerialiseurEditionEnseignant; }
  template <class T>
  T* SerialiseurDe(StringView ATag) const
  {
    return dynamic_cast<T*>(Serialiseur(ATag));
  }

  void LireEntete(const Intf<IFormatter>&, Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonneesNet(const Intf<IFormatter>&, Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireEntete(const Intf<IFormatter>&, Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonneesNet(const Intf<IFormatter>&, Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  // A parameter command for a block the base does not have is an error.
  void AppliquerCommande(TCommandeModification* ACommande, Intf<IErreur>& AErreur) override;

private:
  TypeContexteNetParametres FContexte;
  TypeBlocsParametresFen FBlocs;
  // Keyed by the tag in upper case; owned.
  std::map<String, TNetParametresBase*> FSerialiseurs;
  TNetParametresBase* FSerialiseurEditionEnseignant = nullptr;
};
