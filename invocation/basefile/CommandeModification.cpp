#include "invocation/basefile/CommandeModification.h"

#include "foundation/runtime/Format.h"
#include "invocation/basefile/ContexteSerialisation.h"
#include "invocation/basefile/CustomNetDonnee.h"
#include "invocation/services/ReferencementMutuelDInterfaces.h"

// --- The commands format ---

void TFSFichierCommandes::Ecrire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                                 const Intf<IFormatter>& formatter)
{
  if (Intf<IFSFichierCommandes> f = objet.Query<IFSFichierCommandes>())
    f->SerialiserFichierCommandes(formatter, format);
  else
    TFSComplet::Ecrire(format, objet, formatter);
}

void TFSFichierCommandes::Lire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                               const Intf<IFormatter>& formatter)
{
  if (Intf<IFSFichierCommandes> f = objet.Query<IFSFichierCommandes>())
    f->DeserialiserFichierCommandes(formatter, format);
  else
    TFSComplet::Lire(format, objet, formatter);
}

// --- Aliases ---

namespace {
// An extension of a meta-information that reaches the other side of the
// pair through the group of links: it holds the link of its own side, whose
// pointer it clears when its meta-information goes, so that the other side
// then finds nil rather than a freed object.
class TDelegueAlias : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TDelegueAlias, TObjetInterfacable)

  TDelegueAlias(const Intf<ILienInterfaces>& ALienPropre, const TGUID& AGuidAutre)
    : TObjetInterfacable(true), FLienPropre(ALienPropre), FGuidAutre(AGuidAutre)
  {
  }
  ~TDelegueAlias() override
  {
    if (FLienPropre)
      FLienPropre->AffecterInterface(nullptr);
  }

protected:
  Intf<IMetaInfo> Autre()
  {
    Intf<IInterface> autre;
    FLienPropre->LireInterfaceLiee(FGuidAutre, autre);
    return autre ? autre.Query<IMetaInfo>() : Intf<IMetaInfo>();
  }

private:
  Intf<ILienInterfaces> FLienPropre;
  TGUID FGuidAutre;
};

class TDelegueAvecAliasCommande : public TDelegueAlias, public virtual IAvecAliasCommande
{
  XI_DECLARER_CLASSE(TDelegueAvecAliasCommande, TDelegueAlias)

  using TDelegueAlias::TDelegueAlias;
  Intf<IMetaInfo> GetAlias() override { return Autre(); }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IAvecAliasCommande>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

class TDelegueAliasCommande : public TDelegueAlias, public virtual IAliasCommande
{
  XI_DECLARER_CLASSE(TDelegueAliasCommande, TDelegueAlias)

  using TDelegueAlias::TDelegueAlias;
  Intf<IMetaInfo> GetMetaInfoCommande() override { return Autre(); }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IAliasCommande>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};
} // namespace

Intf<IMetaInfo> DeclarerAliasCommande(const Intf<IMetaInfoClasse>& AMetaInfoClasse, const TGUID& AGuidAlias,
                                      StringView ANomAlias)
{
  if (!AMetaInfoClasse)
    throw EArgumentException(RS_FormatSerialisationAbsent);
  TGardeRegistreMetaInfo garde;
  if (Intf<IAvecAliasCommande> deja = AMetaInfoClasse.Query<IAvecAliasCommande>())
    return deja->GetAlias();
  Intf<IMetaInfo> alias = TSingletonMetaInfo::GetMetaInfo(AGuidAlias, ANomAlias);
  // The group frees itself with its last link.
  auto* groupe = Creer<TReferencementMutuelDInterfaces>();
  Intf<ILienInterfaces> lienClasse;
  Intf<ILienInterfaces> lienAlias;
  groupe->GetLienInterfaces(IAvecAliasCommande::IID, lienClasse);
  groupe->GetLienInterfaces(IAliasCommande::IID, lienAlias);
  lienClasse->AffecterInterface(static_cast<IMetaInfo*>(AMetaInfoClasse.Get()));
  lienAlias->AffecterInterface(alias.Get());
  Intf<IInterfaceExtensible>(AMetaInfoClasse)
    ->AjouterExtension(IAvecAliasCommande::IID,
                       Intf<IAvecConteneur>(Creer<TDelegueAvecAliasCommande>(lienClasse, IAliasCommande::IID)));
  alias.As<IInterfaceExtensible>()->AjouterExtension(
    IAliasCommande::IID, Intf<IAvecConteneur>(Creer<TDelegueAliasCommande>(lienAlias, IAvecAliasCommande::IID)));
  return alias;
}

Intf<IMetaInfo> MetaInfoEcrite(const Intf<IInterface>& AObjet)
{
  if (!AObjet)
    return {};
  Intf<IAvecMetaInfoClasse> avec = AObjet.Query<IAvecMetaInfoClasse>();
  if (!avec)
    return {};
  Intf<IMetaInfo> metaInfo(avec->GetMetaInfoClasse());
  if (Intf<IAvecAliasCommande> a = metaInfo ? metaInfo.Query<IAvecAliasCommande>() : Intf<IAvecAliasCommande>())
    if (Intf<IMetaInfo> alias = a->GetAlias())
      return alias;
  return metaInfo;
}

Intf<IMetaInfo> MetaInfoLue(const Intf<IMetaInfo>& AMetaInfo)
{
  if (Intf<IAliasCommande> a = AMetaInfo ? AMetaInfo.Query<IAliasCommande>() : Intf<IAliasCommande>())
    if (Intf<IMetaInfo> classe = a->GetMetaInfoCommande())
      return classe;
  return AMetaInfo;
}

// --- The commands ---

TCommandeModification::TCommandeModification(Boolean ALibererSurZero) : TObjetSerialisable(ALibererSurZero)
{
}

Boolean TCommandeModification::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IFSFichierCommandes>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void TCommandeModification::EcrireContenu(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation)
{
  if (!FNetDonnee)
    throw EInvalidOperation(RS_CommandeSansDonnee);
  if (AFormatter->EcrireChaine(FNetDonnee->NomDonnee()) < 0)
    throw EWriteError(RS_ErreurEcritureFlux);
}

void TCommandeModification::LireContenu(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation)
{
  String nom;
  if (AFormatter->LireChaine(nom) < 0)
    throw EReadError(RS_ErreurLectureFlux);
  Intf<IContexteSerialisationNomme> contexte = ContexteNommeDe(AFormatter);
  TObject* objet = contexte->ChercherObjetNomme(nom);
  if (!objet)
    throw EListError(Format(RS_DonneeCommandeInconnue_S, {nom}));
  auto* donnee = dynamic_cast<TCustomNetDonnee*>(objet);
  if (!donnee)
    throw EInvalidCast(Format(RS_DonneeCommandeInvalide_S, {nom}));
  FNetDonnee = donnee;
}

void TCommandeModification::Appliquer(Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (!FNetDonnee)
    throw EInvalidOperation(RS_CommandeSansDonnee);
  FNetDonnee->AppliquerCommande(this, AErreur);
}
