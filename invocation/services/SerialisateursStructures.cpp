#include "invocation/services/SerialisateursStructures.h"

#include "foundation/runtime/Flux.h"
#include "foundation/runtime/Format.h"

#include <algorithm>
#include <limits>

Int64 OctetsRestants(IFormatter& AFormateur)
{
  TStream* flux = AFormateur.GetFlux();
  return flux ? flux->GetSize() - flux->GetPosition() : 0;
}

Integer TailleMinimaleSurFlux(ISerialisateurParametre& ASerialisateur)
{
  TObject* objet = ASerialisateur.Objet();
  Integer taille = 1;
  if (objet->InheritsFrom(&TSerialisateurParametreRaw::InfoClasse))
    taille = ASerialisateur.TailleMemoire();
  else if (objet->InheritsFrom(&TSerialisateurParametreString::InfoClasse) ||
           objet->InheritsFrom(&TSerialisateurParametreCardinal::InfoClasse) ||
           objet->InheritsFrom(&TSerialisateurParametreTableauDynamique::InfoClasse) ||
           objet->InheritsFrom(&TSerialisateurParametreTableauOuvert::InfoClasse))
    taille = 4;
  return std::max(taille, 1);
}

// --- Record ---

TSerialisateurParametreRecord::TSerialisateurParametreRecord(Boolean ALibererSurZero)
  : TSerialisateurParametre(ALibererSurZero)
{
}

Intf<ISerialisateurParametre> TSerialisateurParametreRecord::CreerAvec(const TypeOperationsValeur* AOperations,
                                                                       const std::vector<TypeChamp>& AChamps)
{
  TSerialisateurParametreRecord* s = Creer<TSerialisateurParametreRecord>(true);
  Intf<ISerialisateurParametre> resultat(s);
  s->FOperations = AOperations;
  // The layout on the other side: each field on a multiple of its size
  // (at most 8), the whole on a multiple of the largest.
  Integer position = 0;
  Integer alignementMax = 1;
  for (const TypeChamp& c : AChamps)
  {
    const Integer taille = c.Serialisateur->TailleMemoire();
    const Integer alignement = taille >= 8 ? 8 : taille >= 4 ? 4 : taille >= 2 ? 2 : 1;
    alignementMax = std::max(alignementMax, alignement);
    position = (position + alignement - 1) / alignement * alignement;
    TInfoParametreServiceInvocable* p = Creer<TInfoParametreServiceInvocable>();
    p->FNom = c.Nom;
    p->FOffset = position;
    p->FDecalageLocal = c.DecalageLocal;
    p->FSerialisateur = c.Serialisateur;
    s->FInfoChamps.AjouterInfoParametre(p);
    position += taille;
  }
  s->FTaille = (position + alignementMax - 1) / alignementMax * alignementMax;
  return resultat;
}

Boolean TSerialisateurParametreRecord::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<ISerialisateurAvecSousParametres, IFSJustePourTailleMemoire>(this, iid, objet) ||
         inherited::TrouverInterface(iid, objet);
}

void TSerialisateurParametreRecord::CopierMemoire(const void* APtrSrc, void* APtrDst, Boolean ALibererDst)
{
  if (APtrSrc == APtrDst)
    return;
  if (ParImage())
  {
    inherited::CopierMemoire(APtrSrc, APtrDst, ALibererDst);
    return;
  }
  for (TInfoParametreServiceInvocable* c : FInfoChamps.FInfoParametres)
    c->CopierMemoireEx(c->AdresseDansRecord(const_cast<void*>(APtrSrc)), c->AdresseDansRecord(APtrDst), ALibererDst);
}

void TSerialisateurParametreRecord::ReinitialiserMemoire(void* APtrValeur, Boolean ALibererValeur)
{
  if (ParImage())
  {
    inherited::ReinitialiserMemoire(APtrValeur, ALibererValeur);
    return;
  }
  for (TInfoParametreServiceInvocable* c : FInfoChamps.FInfoParametres)
    c->ReinitialiserMemoireEx(c->AdresseDansRecord(APtrValeur), ALibererValeur);
}

void TSerialisateurParametreRecord::EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                                                 TConteneurParametre* AConteneur)
{
  const TypeOperationsValeur& o = OperationsVerifiees();
  Possede<TConteneurParametre> image;
  if (o.Image)
  {
    image.reset(Creer<TConteneurParametre>(String(), o.Image));
    o.VersImage(AValeur, image->FAdresseValeur);
    AValeur = image->FAdresseValeur;
  }
  for (TInfoParametreServiceInvocable* c : FInfoChamps.FInfoParametres)
    c->FSerialisateur->EcrireValeur(c->AdresseDansRecord(const_cast<void*>(AValeur)), AFormateur, ASurPlace,
                                    AConteneur);
}

void TSerialisateurParametreRecord::LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                                                       TConteneurParametre* AConteneur)
{
  if (!ParImage())
  {
    for (TInfoParametreServiceInvocable* c : FInfoChamps.FInfoParametres)
      c->FSerialisateur->LireDansValeurNeuve(c->AdresseDansRecord(AValeur), AFormateur, ASurPlace, AConteneur);
    return;
  }
  Possede<TConteneurParametre> image(Creer<TConteneurParametre>(String(), FOperations->Image));
  for (TInfoParametreServiceInvocable* c : FInfoChamps.FInfoParametres)
    c->FSerialisateur->LireDansValeurNeuve(c->AdresseDansRecord(image->FAdresseValeur), AFormateur, ASurPlace,
                                           AConteneur);
  FOperations->DepuisImage(image->FAdresseValeur, AValeur);
}

void TSerialisateurParametreRecord::LireAutresParametresSurPile(void* const* AAdresses, TConteneurParametre* AConteneur)
{
  for (TInfoParametreServiceInvocable* c : FInfoChamps.FInfoParametres)
    c->LireAutresParametresSurPileEx(AAdresses, AConteneur);
}

Boolean TSerialisateurParametreRecord::AvecAutresParametres()
{
  for (TInfoParametreServiceInvocable* c : FInfoChamps.FInfoParametres)
    if (c->FSerialisateur && c->FSerialisateur->AvecAutresParametres())
      return true;
  return false;
}

void TSerialisateurParametreRecord::Serialiser(const Intf<IFormatter>& AFormateur,
                                               TypeClasseFormatSerialisation AFormat)
{
  inherited::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireInteger(FTaille);
  if (!AFormat || !AFormat->HeriteDe(&TFSJustePourTailleMemoire::InfoFormat))
    FInfoChamps.Serialiser(*AFormateur, AFormat);
}

void TSerialisateurParametreRecord::Deserialiser(const Intf<IFormatter>& AFormateur,
                                                 TypeClasseFormatSerialisation AFormat)
{
  inherited::Deserialiser(AFormateur, AFormat);
  Integer taille = 0;
  if (AFormateur->LireInteger(taille) < 0)
    throw EReadError(RS_ErreurLectureFlux);
  if (taille < 0)
    throw EReadError(Format(RS_TailleSerialisateurIncorrecte_D, {taille}));
  FTaille = taille;
  if (!AFormat || !AFormat->HeriteDe(&TFSJustePourTailleMemoire::InfoFormat))
    FInfoChamps.Deserialiser(*AFormateur, AFormat);
}

void TSerialisateurParametreRecord::SerialiserTailleMemoire(const Intf<IFormatter>& AFormateur,
                                                            TypeClasseFormatSerialisation)
{
  AFormateur->EcrireInteger(FTaille);
}

void TSerialisateurParametreRecord::DeserialiserTailleMemoire(const Intf<IFormatter>& AFormateur,
                                                              TypeClasseFormatSerialisation)
{
  Integer taille = 0;
  if (AFormateur->LireInteger(taille) < 0 || taille < 0)
    throw EReadError(RS_ErreurLectureFlux);
  FTaille = taille;
}

void TSerialisateurParametreRecord::SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                                                  TypeClasseFormatSerialisation AFormat)
{
  inherited::SerialiserTraceInfoInvocation(AFormateur, AFormat);
  AFormateur->DebutElement(u"Taille");
  AFormateur->EcrireInteger(FTaille);
  AFormateur->FinElement();
  AFormateur->DebutElement(u"InfoChamps");
  FInfoChamps.TracerInfoInvocation(*AFormateur, AFormat);
  AFormateur->FinElement();
}

// --- Arrays ---

TSerialisateurParametreTableau::TSerialisateurParametreTableau(Boolean ALibererSurZero)
  : TSerialisateurParametre(ALibererSurZero), FElements(CreerPossede<TInfoParametreServiceInvocable>())
{
  FElements->FNom = u"Elements";
  FElements->FPlusieursParametres = true;
}

Boolean TSerialisateurParametreTableau::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<ISerialisateurAvecSousParametres>(this, iid, objet) ||
         inherited::TrouverInterface(iid, objet);
}

void TSerialisateurParametreTableau::SetSerialisateurElements(const Intf<ISerialisateurParametre>& ASerialisateur)
{
  FElements->FSerialisateur = ASerialisateur;
}

std::size_t TSerialisateurParametreTableau::TailleElementLocale()
{
  auto* s = FElements->FSerialisateur ? dynamic_cast<TSerialisateurParametre*>(FElements->FSerialisateur->Objet())
                                      : nullptr;
  if (!s || !s->Operations())
    throw EInvalidOperation(Format(RS_SerialisateurSansType_S, {ClassName()}));
  return s->Operations()->Taille;
}

TSerialisateurParametreRaw* TSerialisateurParametreTableau::ElementsEnBloc() const
{
  if (!FElements->FSerialisateur)
    return nullptr;
  auto* raw = dynamic_cast<TSerialisateurParametreRaw*>(FElements->FSerialisateur->Objet());
  return raw && raw->ImageMemoire() ? raw : nullptr;
}

namespace {

// EcrireOctets and LireOctets take 32-bit counts.
constexpr std::size_t cTailleBlocMax = std::size_t{1} << 30;

} // namespace

void TSerialisateurParametreTableau::EcrireElements(const void* APremier, std::size_t APas, std::size_t ANombre,
                                                    IFormatter& AFormateur, Boolean ASurPlace,
                                                    TConteneurParametre* AConteneur)
{
  if (ANombre == 0)
    return;
  const auto* octets = static_cast<const Byte*>(APremier);
  if (ElementsEnBloc())
  {
    for (std::size_t reste = ANombre * APas; reste > 0;)
    {
      const std::size_t bloc = std::min(reste, cTailleBlocMax);
      AFormateur.EcrireOctets(octets, static_cast<Integer>(bloc));
      octets += bloc;
      reste -= bloc;
    }
    return;
  }
  ISerialisateurParametre& elements = *FElements->FSerialisateur;
  for (std::size_t i = 0; i < ANombre; ++i)
    elements.EcrireValeur(octets + APas * i, AFormateur, ASurPlace, AConteneur);
}

void TSerialisateurParametreTableau::LireElements(void* APremier, std::size_t APas, std::size_t ANombre,
                                                  IFormatter& AFormateur, Boolean ASurPlace,
                                                  TConteneurParametre* AConteneur)
{
  if (ANombre == 0)
    return;
  auto* octets = static_cast<Byte*>(APremier);
  if (ElementsEnBloc())
  {
    for (std::size_t reste = ANombre * APas; reste > 0;)
    {
      const std::size_t bloc = std::min(reste, cTailleBlocMax);
      if (AFormateur.LireOctets(octets, static_cast<Integer>(bloc)) != static_cast<Integer>(bloc))
        throw EReadError(RS_ErreurLectureFlux);
      octets += bloc;
      reste -= bloc;
    }
    return;
  }
  ISerialisateurParametre& elements = *FElements->FSerialisateur;
  for (std::size_t i = 0; i < ANombre; ++i)
    elements.LireDansValeurNeuve(octets + APas * i, AFormateur, ASurPlace, AConteneur);
}

void TSerialisateurParametreTableau::VerifierNombreLu(Int64 ANombre, IFormatter& AFormateur)
{
  // In 64 bits: a count times a size never wraps.
  if (ANombre < 0 || ANombre * TailleMinimaleSurFlux(*FElements->FSerialisateur) > OctetsRestants(AFormateur))
    throw EReadError(RS_ErreurLectureFlux);
}

void TSerialisateurParametreTableau::LireAutresParametresSurPile(void* const* AAdresses,
                                                                 TConteneurParametre* AConteneur)
{
  FElements->LireAutresParametresSurPileEx(AAdresses, AConteneur);
}

Boolean TSerialisateurParametreTableau::AvecAutresParametres()
{
  return FElements->FSerialisateur && FElements->FSerialisateur->AvecAutresParametres();
}

void TSerialisateurParametreTableau::GetListeInfoParametreDeNom(StringView ANom,
                                                                TypeListeInfoParametresServiceInvocable& AListe)
{
  TypeListeInfoParametresServiceInvocable elements;
  elements.AjouterInfoParametre(FElements.get());
  elements.GetListeInfoParametreDeNom(ANom, AListe);
}

void TSerialisateurParametreTableau::Serialiser(const Intf<IFormatter>& AFormateur,
                                                TypeClasseFormatSerialisation AFormat)
{
  inherited::Serialiser(AFormateur, AFormat);
  FElements->Serialiser(*AFormateur, AFormat);
}

void TSerialisateurParametreTableau::Deserialiser(const Intf<IFormatter>& AFormateur,
                                                  TypeClasseFormatSerialisation AFormat)
{
  inherited::Deserialiser(AFormateur, AFormat);
  FElements->Deserialiser(*AFormateur, AFormat);
}

void TSerialisateurParametreTableau::SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                                                   TypeClasseFormatSerialisation AFormat)
{
  inherited::SerialiserTraceInfoInvocation(AFormateur, AFormat);
  AFormateur->DebutElement(u"SousParametreElements");
  FElements->TracerInfoInvocation(*AFormateur, AFormat);
  AFormateur->FinElement();
}

Intf<ISerialisateurParametre>
TSerialisateurParametreTableauDynamique::CreerAvec(const TypeOperationsValeur* AOperations,
                                                   const Intf<ISerialisateurParametre>& AElements)
{
  TSerialisateurParametreTableauDynamique* s = Creer<TSerialisateurParametreTableauDynamique>(true);
  Intf<ISerialisateurParametre> resultat(s);
  s->FOperations = AOperations;
  s->SetSerialisateurElements(AElements);
  return resultat;
}

void TSerialisateurParametreTableauDynamique::EcrireValeur(const void* AValeur, IFormatter& AFormateur,
                                                           Boolean ASurPlace, TConteneurParametre* AConteneur)
{
  const TypeOperationsValeur& o = OperationsVerifiees();
  void* tableau = const_cast<void*>(AValeur);
  const std::size_t nombre = o.Nombre(tableau);
  if (nombre > static_cast<std::size_t>(std::numeric_limits<Integer>::max()))
    throw ERangeError(Format(RS_TableauTropGrand_D, {static_cast<Int64>(nombre)}));
  AFormateur.EcrireInteger(static_cast<Integer>(nombre));
  if (nombre > 0)
    EcrireElements(o.Element(tableau, 0), TailleElementLocale(), nombre, AFormateur, ASurPlace, AConteneur);
}

void TSerialisateurParametreTableauDynamique::LireNouvelleValeur(void* AValeur, IFormatter& AFormateur,
                                                                 Boolean ASurPlace, TConteneurParametre* AConteneur)
{
  const TypeOperationsValeur& o = OperationsVerifiees();
  Integer nombre = 0;
  if (AFormateur.LireInteger(nombre) < 0)
    throw EReadError(RS_ErreurLectureFlux);
  // Checked against what is left before anything is allocated.
  VerifierNombreLu(nombre, AFormateur);
  o.Redimensionner(AValeur, static_cast<std::size_t>(nombre));
  if (nombre > 0)
    LireElements(o.Element(AValeur, 0), TailleElementLocale(), static_cast<std::size_t>(nombre), AFormateur, ASurPlace,
                 AConteneur);
}

Intf<ISerialisateurParametre>
TSerialisateurParametreTableauOuvert::CreerAvec(const TypeOperationsValeur* AOperations,
                                                const Intf<ISerialisateurParametre>& AElements)
{
  TSerialisateurParametreTableauOuvert* s = Creer<TSerialisateurParametreTableauOuvert>(true);
  Intf<ISerialisateurParametre> resultat(s);
  s->FOperations = AOperations;
  s->SetSerialisateurElements(AElements);
  return resultat;
}

void TSerialisateurParametreTableauOuvert::EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                                                        TConteneurParametre* AConteneur)
{
  const TypeOperationsValeur& o = OperationsVerifiees();
  void* vue = const_cast<void*>(AValeur);
  const std::size_t nombre = o.Nombre(vue);
  if (nombre > static_cast<std::size_t>(std::numeric_limits<Integer>::max()))
    throw ERangeError(Format(RS_TableauTropGrand_D, {static_cast<Int64>(nombre)}));
  AFormateur.EcrireInteger(static_cast<Integer>(nombre) - 1);
  if (nombre > 0)
    EcrireElements(o.Element(vue, 0), TailleElementLocale(), nombre, AFormateur, ASurPlace, AConteneur);
}

void TSerialisateurParametreTableauOuvert::LireValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                                                      TConteneurParametre* AConteneur)
{
  const TypeOperationsValeur& o = OperationsVerifiees();
  if (!AConteneur)
    throw EInvalidOperation(Format(RS_TableauOuvertSansConteneur_S, {ClassName()}));
  Integer plusHautIndice = 0;
  if (AFormateur.LireInteger(plusHautIndice) < 0)
    throw EReadError(RS_ErreurLectureFlux);
  const Int64 nombre = Int64(plusHautIndice) + 1;
  VerifierNombreLu(nombre, AFormateur);
  // Read into a view of its own: the parameter's view and storage change
  // only once every element is read.
  Possede<TConteneurParametre> lu(CreerConteneur(u""));
  std::shared_ptr<void> elements = o.StockerElements(lu->FAdresseValeur, static_cast<std::size_t>(nombre));
  if (nombre > 0)
    LireElements(o.Element(lu->FAdresseValeur, 0), TailleElementLocale(), static_cast<std::size_t>(nombre), AFormateur,
                 ASurPlace, AConteneur);
  o.Copier(lu->FAdresseValeur, AValeur);
  AConteneur->FElementsTableauOuvert = std::move(elements);
}

Intf<ISerialisateurParametre> TSerialisateurParametreTableauTailleFixe::CreerAvec(
  const TypeOperationsValeur* AOperations, const Intf<ISerialisateurParametre>& AElements, Integer ANombreElements)
{
  TSerialisateurParametreTableauTailleFixe* s = Creer<TSerialisateurParametreTableauTailleFixe>(true);
  Intf<ISerialisateurParametre> resultat(s);
  s->FOperations = AOperations;
  s->FNombreElements = ANombreElements;
  s->SetSerialisateurElements(AElements);
  return resultat;
}

Integer TSerialisateurParametreTableauTailleFixe::TailleMemoire()
{
  return FElements->FSerialisateur ? FElements->FSerialisateur->TailleMemoire() * FNombreElements : 0;
}

void TSerialisateurParametreTableauTailleFixe::CopierMemoire(const void* APtrSrc, void* APtrDst, Boolean ALibererDst)
{
  if (APtrSrc == APtrDst)
    return;
  const std::size_t pas = TailleElementLocale();
  for (Integer i = 0; i < FNombreElements; ++i)
    FElements->CopierMemoireEx(static_cast<const Byte*>(APtrSrc) + pas * i, static_cast<Byte*>(APtrDst) + pas * i,
                               ALibererDst);
}

void TSerialisateurParametreTableauTailleFixe::ReinitialiserMemoire(void* APtrValeur, Boolean ALibererValeur)
{
  const std::size_t pas = TailleElementLocale();
  for (Integer i = 0; i < FNombreElements; ++i)
    FElements->ReinitialiserMemoireEx(static_cast<Byte*>(APtrValeur) + pas * i, ALibererValeur);
}

void TSerialisateurParametreTableauTailleFixe::EcrireValeur(const void* AValeur, IFormatter& AFormateur,
                                                            Boolean ASurPlace, TConteneurParametre* AConteneur)
{
  OperationsVerifiees();
  EcrireElements(AValeur, TailleElementLocale(), static_cast<std::size_t>(FNombreElements), AFormateur, ASurPlace,
                 AConteneur);
}

void TSerialisateurParametreTableauTailleFixe::LireNouvelleValeur(void* AValeur, IFormatter& AFormateur,
                                                                  Boolean ASurPlace, TConteneurParametre* AConteneur)
{
  LireElements(AValeur, TailleElementLocale(), static_cast<std::size_t>(FNombreElements), AFormateur, ASurPlace,
               AConteneur);
}

void TSerialisateurParametreTableauTailleFixe::Serialiser(const Intf<IFormatter>& AFormateur,
                                                          TypeClasseFormatSerialisation AFormat)
{
  inherited::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireInteger(FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(const Intf<IFormatter>& AFormateur,
                                                            TypeClasseFormatSerialisation AFormat)
{
  inherited::Deserialiser(AFormateur, AFormat);
  Integer nombre = 0;
  if (AFormateur->LireInteger(nombre) < 0 || nombre < 0)
    throw EReadError(RS_ErreurLectureFlux);
  FNombreElements = nombre;
}

void TSerialisateurParametreTableauTailleFixe::SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                                                             TypeClasseFormatSerialisation AFormat)
{
  inherited::SerialiserTraceInfoInvocation(AFormateur, AFormat);
  AFormateur->DebutElement(u"NombreElements");
  AFormateur->EcrireInteger(FNombreElements);
  AFormateur->FinElement();
}
