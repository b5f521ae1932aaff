#include "invocation/services/SerialisateurParametre.h"

#include "foundation/runtime/Flux.h"
#include "foundation/runtime/Format.h"
#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/Resultat.h"

#include <cstring>

// --- TConteneurParametre ---

TConteneurParametre::TConteneurParametre(String ANom, const TypeOperationsValeur* AOperations)
  : FNom(std::move(ANom)), FOperations(AOperations)
{
  if (AOperations->Taille <= sizeof(FInterne) && AOperations->Alignement <= alignof(std::max_align_t))
    FAdresseValeur = FInterne;
  else
  {
    const std::size_t blocs = (AOperations->Taille + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
    FStockage = std::make_unique<std::max_align_t[]>(blocs);
    FAdresseValeur = FStockage.get();
  }
  FOperations->Construire(FAdresseValeur);
}

TConteneurParametre::~TConteneurParametre()
{
  FOperations->Detruire(FAdresseValeur);
}

// --- TSerialisateurParametre ---

// Shared through counted references, also when a reader makes one: always
// freed on the last release.
TSerialisateurParametre::TSerialisateurParametre(Boolean) : TObjetSerialisable(true)
{
}

Boolean TSerialisateurParametre::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<ISerialisateurParametre, IFSTraceInfoInvocation>(this, iid, objet) ||
         inherited::TrouverInterface(iid, objet);
}

const TypeOperationsValeur& TSerialisateurParametre::OperationsVerifiees()
{
  if (!FOperations)
    throw EInvalidOperation(Format(RS_SerialisateurSansType_S, {ClassName()}));
  return *FOperations;
}

TConteneurParametre* TSerialisateurParametre::CreerConteneur(StringView ANom)
{
  return Creer<TConteneurParametre>(String(ANom), &OperationsVerifiees());
}

void TSerialisateurParametre::DetruireConteneur(TConteneurParametre* AConteneur, Boolean ALibererValeur)
{
  if (!AConteneur)
    return;
  ReinitialiserMemoire(AConteneur->FAdresseValeur, ALibererValeur);
  Liberer(AConteneur);
}

void TSerialisateurParametre::CopierMemoire(const void* APtrSrc, void* APtrDst, Boolean)
{
  if (APtrSrc != APtrDst)
    OperationsVerifiees().Copier(APtrSrc, APtrDst);
}

void TSerialisateurParametre::ReinitialiserMemoire(void* APtrValeur, Boolean)
{
  OperationsVerifiees().Reinitialiser(APtrValeur);
}

void TSerialisateurParametre::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter& AFormateur,
                                                     Boolean ASurPlace)
{
  EcrireValeur(AConteneur->FAdresseValeur, AFormateur, ASurPlace, AConteneur);
}

void TSerialisateurParametre::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter& AFormateur,
                                                     Boolean ASurPlace)
{
  LireValeur(AConteneur->FAdresseValeur, AFormateur, ASurPlace, AConteneur);
}

void TSerialisateurParametre::LireValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                                         TConteneurParametre* AConteneur)
{
  Possede<TConteneurParametre> lu(CreerConteneur(u""));
  LireNouvelleValeur(lu->FAdresseValeur, AFormateur, ASurPlace, AConteneur);
  const TypeOperationsValeur& o = OperationsVerifiees();
  if (o.Deplacer)
    o.Deplacer(lu->FAdresseValeur, AValeur);
  else
    o.Copier(lu->FAdresseValeur, AValeur);
}

std::vector<Byte> TSerialisateurParametre::Signature()
{
  TMemoryStream flux;
  Possede<TBinaryFormatter> formateur = CreerPossede<TBinaryFormatter>(&flux, false);
  formateur->EcrireObjet(Intf<IInterface>(static_cast<ISerialisateurParametre*>(this)), &TFSComplet::InfoFormat);
  return std::vector<Byte>(flux.Memory(), flux.Memory() + flux.GetSize());
}

void TSerialisateurParametre::SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                                            TypeClasseFormatSerialisation)
{
  AFormateur->DebutElement(u"Classe");
  AFormateur->EcrireChaine(ClassName());
  AFormateur->FinElement();
}

// --- Raw ---

Intf<ISerialisateurParametre> TSerialisateurParametreRaw::CreerAvec(Integer ATaille,
                                                                    const TypeOperationsValeur* AOperations)
{
  TSerialisateurParametreRaw* s = Creer<TSerialisateurParametreRaw>(true);
  s->FTaille = ATaille;
  s->FOperations = AOperations;
  return Intf<ISerialisateurParametre>(s);
}

void TSerialisateurParametreRaw::EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean,
                                              TConteneurParametre*)
{
  const TypeOperationsValeur& o = OperationsVerifiees();
  if (!o.VersOctets)
  {
    AFormateur.EcrireOctets(AValeur, FTaille);
    return;
  }
  Byte tampon[64];
  std::vector<Byte> grand;
  Byte* p = TamponImage(tampon, sizeof(tampon), grand);
  o.VersOctets(AValeur, p, static_cast<std::size_t>(FTaille));
  AFormateur.EcrireOctets(p, FTaille);
}

void TSerialisateurParametreRaw::LireValeur(void* AValeur, IFormatter& AFormateur, Boolean, TConteneurParametre*)
{
  // An image: read whole into a buffer, then copied or converted.
  const TypeOperationsValeur& o = OperationsVerifiees();
  Byte tampon[64];
  std::vector<Byte> grand;
  Byte* p = TamponImage(tampon, sizeof(tampon), grand);
  if (AFormateur.LireOctets(p, FTaille) != FTaille)
    throw EReadError(RS_ErreurLectureFlux);
  if (o.DepuisOctets)
    o.DepuisOctets(p, static_cast<std::size_t>(FTaille), AValeur);
  else
    std::memcpy(AValeur, p, static_cast<std::size_t>(FTaille));
}

Byte* TSerialisateurParametreRaw::TamponImage(Byte* ATampon, std::size_t ATailleTampon, std::vector<Byte>& AGrand) const
{
  if (static_cast<std::size_t>(FTaille) <= ATailleTampon)
    return ATampon;
  AGrand.resize(static_cast<std::size_t>(FTaille));
  return AGrand.data();
}

Boolean TSerialisateurParametreRaw::ImageMemoire() const
{
  return FOperations && !FOperations->DepuisOctets && FOperations->Taille == static_cast<std::size_t>(FTaille);
}

void TSerialisateurParametreRaw::LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                                                    TConteneurParametre* AConteneur)
{
  LireValeur(AValeur, AFormateur, ASurPlace, AConteneur);
}

void TSerialisateurParametreRaw::Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  inherited::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireInteger(FTaille);
}

void TSerialisateurParametreRaw::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  inherited::Deserialiser(AFormateur, AFormat);
  Integer taille = 0;
  if (AFormateur->LireInteger(taille) < 0)
    throw EReadError(RS_ErreurLectureFlux);
  if (taille < 0)
    throw EReadError(Format(RS_TailleSerialisateurIncorrecte_D, {taille}));
  FTaille = taille;
}

void TSerialisateurParametreRaw::SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                                               TypeClasseFormatSerialisation AFormat)
{
  inherited::SerialiserTraceInfoInvocation(AFormateur, AFormat);
  AFormateur->DebutElement(u"Taille");
  AFormateur->EcrireInteger(FTaille);
  AFormateur->FinElement();
}

// --- String ---

TSerialisateurParametreString::TSerialisateurParametreString(Boolean ALibererSurZero)
  : TSerialisateurParametre(ALibererSurZero)
{
  FOperations = OperationsValeur<String>();
}

void TSerialisateurParametreString::EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean,
                                                 TConteneurParametre*)
{
  AFormateur.EcrireChaine(*static_cast<const String*>(AValeur));
}

void TSerialisateurParametreString::LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean,
                                                       TConteneurParametre*)
{
  if (AFormateur.LireChaine(*static_cast<String*>(AValeur)) < 0)
    throw EReadError(RS_ErreurLectureFlux);
}

// --- Object ---

TSerialisateurParametreObject::TSerialisateurParametreObject(Boolean ALibererSurZero)
  : TSerialisateurParametre(ALibererSurZero)
{
}

Intf<ISerialisateurParametre> TSerialisateurParametreObject::CreerAvec(TClass AClasse,
                                                                       const TypeOperationsValeur* AOperations)
{
  TSerialisateurParametreObject* s = Creer<TSerialisateurParametreObject>(true);
  s->FClasse = AClasse;
  s->FOperations = AOperations;
  return Intf<ISerialisateurParametre>(s);
}

void TSerialisateurParametreObject::CopierMemoire(const void* APtrSrc, void* APtrDst, Boolean ALibererDst)
{
  const TypeOperationsValeur& o = OperationsVerifiees();
  TObject* source = o.VersObjet(APtrSrc);
  TObject* destination = o.VersObjet(APtrDst);
  if (source == destination)
    return;
  if (ALibererDst)
    Liberer(destination);
  o.DepuisObjet(APtrDst, source);
}

void TSerialisateurParametreObject::ReinitialiserMemoire(void* APtrValeur, Boolean ALibererValeur)
{
  const TypeOperationsValeur& o = OperationsVerifiees();
  if (ALibererValeur)
    Liberer(o.VersObjet(APtrValeur));
  o.DepuisObjet(APtrValeur, nullptr);
}

void TSerialisateurParametreObject::EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                                                 TConteneurParametre*)
{
  TObject* objet = OperationsVerifiees().VersObjet(AValeur);
  if (!ASurPlace)
    AFormateur.EcrireInstance(objet, &TFSComplet::InfoFormat);
  else if (objet)
    EcrireContenu(&TFSComplet::InfoFormat, objet, CommeIntfFormateur(AFormateur));
}

void TSerialisateurParametreObject::LireValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                                               TConteneurParametre*)
{
  const TypeOperationsValeur& o = OperationsVerifiees();
  if (ASurPlace)
  {
    if (TObject* objet = o.VersObjet(AValeur))
      LireContenu(&TFSComplet::InfoFormat, objet, CommeIntfFormateur(AFormateur));
    return;
  }
  TObject* lu = AFormateur.LireInstance(&TFSComplet::InfoFormat);
  if (lu && FClasse && !lu->InheritsFrom(FClasse))
  {
    const String classe = lu->ClassName();
    Liberer(lu);
    throw EReadError(Format(RS_ObjetParametreIncorrect_S_S, {FClasse->NomClasse(), classe}));
  }
  o.DepuisObjet(AValeur, lu);
}

void TSerialisateurParametreObject::LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                                                       TConteneurParametre* AConteneur)
{
  LireValeur(AValeur, AFormateur, ASurPlace, AConteneur);
}

// --- Interface ---

Intf<ISerialisateurParametre> TSerialisateurParametreInterface::CreerAvec(const TGUID& AGuid,
                                                                          const TypeOperationsValeur* AOperations)
{
  TSerialisateurParametreInterface* s = Creer<TSerialisateurParametreInterface>(true);
  s->FGuid = AGuid;
  s->FOperations = AOperations;
  return Intf<ISerialisateurParametre>(s);
}

void TSerialisateurParametreInterface::EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                                                    TConteneurParametre*)
{
  Intf<IInterface> valeur(OperationsVerifiees().VersInterface(AValeur));
  if (!ASurPlace)
    AFormateur.EcrireObjet(valeur, &TFSComplet::InfoFormat);
  else if (valeur)
    TFSComplet::InfoFormat.Ecrire(valeur, CommeIntfFormateur(AFormateur));
}

void TSerialisateurParametreInterface::LireValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                                                  TConteneurParametre*)
{
  const TypeOperationsValeur& o = OperationsVerifiees();
  if (ASurPlace)
  {
    Intf<IInterface> valeur(o.VersInterface(AValeur));
    if (valeur)
      TFSComplet::InfoFormat.Lire(valeur, CommeIntfFormateur(AFormateur));
    return;
  }
  Intf<IInterface> lu = AFormateur.LireObjet(&TFSComplet::InfoFormat);
  if (!lu)
  {
    o.Reinitialiser(AValeur);
    return;
  }
  void* q = nullptr;
  if (lu->QueryInterface(FGuid, &q) != S_OK)
  {
    // Refused rather than dropped: the caller would take nil for an answer.
    LibererObjetLu(lu);
    throw EReadError(Format(RS_InterfaceParametreIncorrecte_S, {FGuid.Texte()}));
  }
  o.AdopterInterface(AValeur, q);
}

void TSerialisateurParametreInterface::LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                                                          TConteneurParametre* AConteneur)
{
  LireValeur(AValeur, AFormateur, ASurPlace, AConteneur);
}

void TSerialisateurParametreInterface::Serialiser(const Intf<IFormatter>& AFormateur,
                                                  TypeClasseFormatSerialisation AFormat)
{
  inherited::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireGUID(FGuid);
}

void TSerialisateurParametreInterface::Deserialiser(const Intf<IFormatter>& AFormateur,
                                                    TypeClasseFormatSerialisation AFormat)
{
  inherited::Deserialiser(AFormateur, AFormat);
  if (AFormateur->LireGUID(FGuid) < 0)
    throw EReadError(RS_ErreurLectureFlux);
}

void TSerialisateurParametreInterface::SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                                                     TypeClasseFormatSerialisation AFormat)
{
  inherited::SerialiserTraceInfoInvocation(AFormateur, AFormat);
  AFormateur->DebutElement(u"Guid");
  AFormateur->EcrireChaine(FGuid.Texte());
  AFormateur->FinElement();
}

// --- Cardinal ---

TSerialisateurParametreCardinal::TSerialisateurParametreCardinal(Boolean ALibererSurZero)
  : TSerialisateurParametre(ALibererSurZero)
{
  FOperations = OperationsValeur<Cardinal>();
}

void TSerialisateurParametreCardinal::EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean,
                                                   TConteneurParametre*)
{
  AFormateur.EcrireEntier(*static_cast<const Cardinal*>(AValeur));
}

void TSerialisateurParametreCardinal::LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean,
                                                         TConteneurParametre*)
{
  if (AFormateur.LireEntier(*static_cast<Cardinal*>(AValeur)) < 0)
    throw EReadError(RS_ErreurLectureFlux);
}
