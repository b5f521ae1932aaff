#include "invocation/services/InfoServiceInvocable.h"

#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"
#include "invocation/results/Resultat.h"

namespace {

Boolean MemeNom(StringView a, StringView b)
{
  return AnsiUpperCase(a) == AnsiUpperCase(b);
}

Integer LireEntierVerifie(IFormatter& AFormateur)
{
  Integer valeur = 0;
  if (AFormateur.LireInteger(valeur) < 0)
    throw EReadError(RS_ErreurLectureFlux);
  return valeur;
}

Boolean LireBooleenVerifie(IFormatter& AFormateur)
{
  Boolean valeur = false;
  if (AFormateur.LireBool(valeur) < 0)
    throw EReadError(RS_ErreurLectureFlux);
  return valeur;
}

String LireChaineVerifiee(IFormatter& AFormateur)
{
  String valeur;
  if (AFormateur.LireChaine(valeur) < 0)
    throw EReadError(RS_ErreurLectureFlux);
  return valeur;
}

// A count read from the stream: never negative, never more than the bytes
// left (every item takes at least one).
Integer LireNombreVerifie(IFormatter& AFormateur)
{
  const Integer nombre = LireEntierVerifie(AFormateur);
  TStream* flux = AFormateur.GetFlux();
  const Int64 restants = flux ? flux->GetSize() - flux->GetPosition() : 0;
  if (nombre < 0 || nombre > restants)
    throw EReadError(RS_DescriptionServiceIllisible);
  return nombre;
}

void Tracer(IFormatter& AFormateur, StringView ANom, StringView AValeur)
{
  AFormateur.DebutElement(ANom);
  AFormateur.EcrireChaine(AValeur);
  AFormateur.FinElement();
}

void Tracer(IFormatter& AFormateur, StringView ANom, Integer AValeur)
{
  AFormateur.DebutElement(ANom);
  AFormateur.EcrireInteger(AValeur);
  AFormateur.FinElement();
}

void Tracer(IFormatter& AFormateur, StringView ANom, Boolean AValeur)
{
  AFormateur.DebutElement(ANom);
  AFormateur.EcrireBool(AValeur);
  AFormateur.FinElement();
}

String TexteBooleen(Boolean AValeur)
{
  return AValeur ? u"True" : u"False";
}

} // namespace

// --- Reading a serialiser ---

Intf<ISerialisateurParametre> LireSerialisateur(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  Intf<IInterface> lu = AFormateur.LireObjet(AFormat);
  if (!lu)
    return {};
  Intf<ISerialisateurParametre> serialisateur = lu.Query<ISerialisateurParametre>();
  if (!serialisateur)
  {
    String classe = u"?";
    if (Intf<IAvecMetaInfoClasse> avecMeta = lu.Query<IAvecMetaInfoClasse>())
      if (Intf<IMetaInfoClasse> meta = avecMeta->GetMetaInfoClasse())
        classe = meta->GetNom();
    LibererObjetLu(lu);
    throw EReadError(Format(RS_ObjetLuPasUnSerialiseur_S, {classe}));
  }
  return serialisateur;
}

// --- TypeListeInfoParametresServiceInvocable ---

Integer TypeListeInfoParametresServiceInvocable::CreerInfoParametres(Integer ANombreParametres)
{
  const Integer ancien = Nombre();
  for (Integer i = 0; i < ANombreParametres; ++i)
    FInfoParametres.push_back(Creer<TInfoParametreServiceInvocable>());
  return ancien;
}

void TypeListeInfoParametresServiceInvocable::AjouterInfoParametre(TInfoParametreServiceInvocable* AInfoParametre)
{
  FInfoParametres.push_back(AInfoParametre);
}

void TypeListeInfoParametresServiceInvocable::Vider()
{
  std::vector<TInfoParametreServiceInvocable*> anciens;
  anciens.swap(FInfoParametres);
  if (FProprietaireInfoParametres)
    for (TInfoParametreServiceInvocable* p : anciens)
      Liberer(p);
}

void TypeListeInfoParametresServiceInvocable::Serialiser(IFormatter& AFormateur,
                                                         TypeClasseFormatSerialisation AFormat) const
{
  AFormateur.EcrireInteger(Nombre());
  for (const TInfoParametreServiceInvocable* p : FInfoParametres)
    p->Serialiser(AFormateur, AFormat);
}

void TypeListeInfoParametresServiceInvocable::Deserialiser(IFormatter& AFormateur,
                                                           TypeClasseFormatSerialisation AFormat)
{
  Vider();
  FProprietaireInfoParametres = true;
  const Integer nombre = LireNombreVerifie(AFormateur);
  for (Integer i = 0; i < nombre; ++i)
  {
    Possede<TInfoParametreServiceInvocable> p = CreerPossede<TInfoParametreServiceInvocable>();
    p->Deserialiser(AFormateur, AFormat);
    FInfoParametres.push_back(p.release());
  }
}

void TypeListeInfoParametresServiceInvocable::TracerInfoInvocation(IFormatter& AFormateur,
                                                                   TypeClasseFormatSerialisation AFormat) const
{
  for (const TInfoParametreServiceInvocable* p : FInfoParametres)
  {
    AFormateur.DebutElement(u"Parametre");
    p->TracerInfoInvocation(AFormateur, AFormat);
    AFormateur.FinElement();
  }
}

void TypeListeInfoParametresServiceInvocable::GetListeInfoParametreDeNom(
  StringView ANom, TypeListeInfoParametresServiceInvocable& AListe) const
{
  AListe.Vider();
  const std::size_t point = ANom.find(u'.');
  const StringView premier = ANom.substr(0, point);
  TInfoParametreServiceInvocable* trouve = nullptr;
  for (TInfoParametreServiceInvocable* p : FInfoParametres)
    if (MemeNom(p->FNom, premier))
    {
      trouve = p;
      break;
    }
  if (!trouve)
    return;
  if (point != StringView::npos)
  {
    Intf<ISerialisateurAvecSousParametres> sous = trouve->FSerialisateur
                                                    ? trouve->FSerialisateur.Query<ISerialisateurAvecSousParametres>()
                                                    : nullptr;
    if (!sous)
      return;
    sous->GetListeInfoParametreDeNom(ANom.substr(point + 1), AListe);
    // A rest that names nothing names no parameter at all.
    if (AListe.Nombre() == 0)
      return;
  }
  AListe.AjouterInfoParametre(trouve);
}

// --- TInfoParametreServiceInvocable ---

Integer TInfoParametreServiceInvocable::TailleSurPile() const
{
  const Integer taille = TailleMemoireEx();
  return (taille + 3) / 4 * 4;
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) const
{
  AFormateur.EcrireChaine(FNom);
  AFormateur.EcrireInteger(FOffset);
  AFormateur.EcrireByte(FModes);
  AFormateur.EcrireObjet(FSerialisateur, AFormat);
  AFormateur.EcrireBool(FNePasLibererLaValeur);
  AFormateur.EcrireBool(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  FNom = LireChaineVerifiee(AFormateur);
  FOffset = LireEntierVerifie(AFormateur);
  Byte modes = 0;
  if (AFormateur.LireByte(modes) < 0)
    throw EReadError(RS_ErreurLectureFlux);
  if ((modes & ~(mpEntrant | mpSortant | mpParReference)) != 0)
    throw EReadError(RS_DescriptionServiceIllisible);
  FModes = modes;
  FSerialisateur = LireSerialisateur(AFormateur, AFormat);
  if (!FSerialisateur)
    throw EReadError(RS_DescriptionServiceIllisible);
  FNePasLibererLaValeur = LireBooleenVerifie(AFormateur);
  FPlusieursParametres = LireBooleenVerifie(AFormateur);
}

void TInfoParametreServiceInvocable::TracerInfoInvocation(IFormatter& AFormateur,
                                                          TypeClasseFormatSerialisation AFormat) const
{
  Tracer(AFormateur, u"Classe", ClassName());
  Tracer(AFormateur, u"Nom", FNom);
  Tracer(AFormateur, u"Offset", FOffset);
  String modes;
  for (auto [bit, nom] : {std::pair{mpEntrant, u"mpEntrant"}, std::pair{mpSortant, u"mpSortant"},
                          std::pair{mpParReference, u"mpParReference"}})
    if (FModes & bit)
      modes += (modes.empty() ? u"" : u",") + String(nom);
  Tracer(AFormateur, u"Modes", u"TypeModesParametre[" + modes + u"]");
  AFormateur.DebutElement(u"Serialisateur");
  if (Intf<IFSTraceInfoInvocation> trace = FSerialisateur.Query<IFSTraceInfoInvocation>())
    trace->SerialiserTraceInfoInvocation(CommeIntfFormateur(AFormateur), AFormat);
  AFormateur.FinElement();
  Tracer(AFormateur, u"NePasLibererLaValeur", FNePasLibererLaValeur);
  Tracer(AFormateur, u"PlusieursParametres", FPlusieursParametres);
}

String TInfoParametreServiceInvocable::Difference(const TInfoParametreServiceInvocable& AAutre) const
{
  const String prefixe = u"paramètre \"" + FNom + u"\" : ";
  if (FNom != AAutre.FNom)
    return prefixe + u"nom \"" + AAutre.FNom + u"\"";
  if (FOffset != AAutre.FOffset)
    return prefixe + u"position";
  if (FModes != AAutre.FModes)
    return prefixe + u"modes de passage";
  if (FNePasLibererLaValeur != AAutre.FNePasLibererLaValeur || FPlusieursParametres != AAutre.FPlusieursParametres)
    return prefixe + u"options";
  if (!FSerialisateur || !AAutre.FSerialisateur || FSerialisateur->Signature() != AAutre.FSerialisateur->Signature())
    return prefixe + u"sérialiseur";
  return {};
}

// --- TInfoMethodeServiceInvocable ---

void TInfoMethodeServiceInvocable::NoterParametreInterface()
{
  FOffsetInterface = FTaillePile + 8;
  FTaillePile += 4;
}

TInfoParametreServiceInvocable* TInfoMethodeServiceInvocable::GetIEmeInfoParametre(Integer AIndice) const
{
  if (AIndice < 0 || AIndice >= GetNombreParametres())
    throw EListError(Format(RS_IndexListeHorsLimites_D, {AIndice}));
  return FInfoParametres.FInfoParametres[static_cast<std::size_t>(AIndice)];
}

TInfoParametreServiceInvocable* TInfoMethodeServiceInvocable::GetInfoParametre(StringView ANom) const
{
  TypeListeInfoParametresServiceInvocable liste;
  GetListeInfoParametreDeNom(ANom, liste);
  return liste.Nombre() > 0 ? liste.FInfoParametres[0] : nullptr;
}

Intf<ISerialisateurParametre> TInfoMethodeServiceInvocable::GetSerialisateurParametre(StringView ANom) const
{
  TInfoParametreServiceInvocable* p = GetInfoParametre(ANom);
  return p ? p->FSerialisateur : nullptr;
}

void TInfoMethodeServiceInvocable::SetSerialisateurParametre(StringView ANom,
                                                             const Intf<ISerialisateurParametre>& ASerialisateur)
{
  TInfoParametreServiceInvocable* p = GetInfoParametre(ANom);
  if (!p)
    throw EArgumentException(Format(RS_ParametreInconnu_S_S, {String(ANom), FNom}));
  p->FSerialisateur = ASerialisateur;
}

void TInfoMethodeServiceInvocable::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) const
{
  AFormateur.EcrireChaine(FNom);
  AFormateur.EcrireInteger(FTaillePile);
  AFormateur.EcrireBool(FResultatDansEax);
  AFormateur.EcrireInteger(FAutorisationsSpeciales);
  AFormateur.EcrireInteger(FOffsetInterface);
  FInfoParametres.Serialiser(AFormateur, AFormat);
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  FNom = LireChaineVerifiee(AFormateur);
  FTaillePile = LireEntierVerifie(AFormateur);
  FResultatDansEax = LireBooleenVerifie(AFormateur);
  FAutorisationsSpeciales = LireEntierVerifie(AFormateur);
  FOffsetInterface = LireEntierVerifie(AFormateur);
  FInfoParametres.Deserialiser(AFormateur, AFormat);
  FExecuteur = nullptr;
  FNombreAdresses = 0;
}

void TInfoMethodeServiceInvocable::TracerInfoInvocation(IFormatter& AFormateur,
                                                        TypeClasseFormatSerialisation AFormat) const
{
  Tracer(AFormateur, u"Classe", ClassName());
  Tracer(AFormateur, u"Nom", FNom);
  Tracer(AFormateur, u"TaillePile", FTaillePile);
  Tracer(AFormateur, u"ResultatDansEax", FResultatDansEax);
  Tracer(AFormateur, u"AutorisationsSpeciales", FAutorisationsSpeciales);
  Tracer(AFormateur, u"OffsetInterface", FOffsetInterface);
  AFormateur.DebutElement(u"Parametres");
  FInfoParametres.TracerInfoInvocation(AFormateur, AFormat);
  AFormateur.FinElement();
}

String TInfoMethodeServiceInvocable::Difference(const TInfoMethodeServiceInvocable& AAutre) const
{
  const String prefixe = u"méthode \"" + FNom + u"\" : ";
  if (!MemeNom(FNom, AAutre.FNom))
    return prefixe + u"nom \"" + AAutre.FNom + u"\"";
  if (FTaillePile != AAutre.FTaillePile || FOffsetInterface != AAutre.FOffsetInterface ||
      FResultatDansEax != AAutre.FResultatDansEax)
    return prefixe + u"pile d'appel (" + TexteBooleen(FResultatDansEax) + u")";
  if (GetNombreParametres() != AAutre.GetNombreParametres())
    return prefixe + u"nombre de paramètres";
  for (Integer i = 0; i < GetNombreParametres(); ++i)
  {
    const String d = GetIEmeInfoParametre(i)->Difference(*AAutre.GetIEmeInfoParametre(i));
    if (!d.empty())
      return prefixe + d;
  }
  return {};
}

// --- TInfoServiceInvocable ---

TInfoServiceInvocable::TInfoServiceInvocable() : TObjetInterfacable(true)
{
}

Boolean TInfoServiceInvocable::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IInfoServiceInvocable>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void TInfoServiceInvocable::AjouterMethodesIInterface()
{
  for (auto [nom, taille] : {std::pair{u"QueryInterface", 12}, std::pair{u"_AddRef", 4}, std::pair{u"_Release", 4}})
  {
    auto m = std::unique_ptr<TInfoMethodeServiceInvocable, TLiberateur>(Creer<TInfoMethodeServiceInvocable>());
    m->FNom = nom;
    m->FTaillePile = taille;
    FMethodes.push_back(std::move(m));
  }
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetInfoMethodeDIndice(Integer AIndice)
{
  return FMethodes[static_cast<std::size_t>(AIndice)].get();
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetInfoMethodeDeNom(StringView ANom)
{
  for (const auto& m : FMethodes)
    if (MemeNom(m->FNom, ANom))
      return m.get();
  return nullptr;
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::MethodeVerifiee(Integer AIndice)
{
  if (AIndice < 3 || AIndice >= GetNombreMethodes())
    throw EArgumentException(Format(RS_IndiceMethodeHorsLimites_D_S, {AIndice, FNomService}));
  return FMethodes[static_cast<std::size_t>(AIndice)].get();
}

Boolean TInfoServiceInvocable::SansParametreSortant(Boolean AStrict)
{
  for (const auto& m : FMethodes)
    for (const TInfoParametreServiceInvocable* p : m->FInfoParametres.FInfoParametres)
      if (p->EstSortant() && (AStrict || !p->EstEntrant()))
        return false;
  return true;
}

void TInfoServiceInvocable::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  AFormateur.EcrireGUID(FGuidService);
  AFormateur.EcrireChaine(FNomService);
  AFormateur.EcrireInteger(GetNombreMethodes());
  for (const auto& m : FMethodes)
    m->Serialiser(AFormateur, AFormat);
}

void TInfoServiceInvocable::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TGUID guid;
  if (AFormateur.LireGUID(guid) < 0)
    throw EReadError(RS_ErreurLectureFlux);
  String nom = LireChaineVerifiee(AFormateur);
  const Integer nombre = LireNombreVerifie(AFormateur);
  std::vector<std::unique_ptr<TInfoMethodeServiceInvocable, TLiberateur>> methodes;
  for (Integer i = 0; i < nombre; ++i)
  {
    methodes.emplace_back(Creer<TInfoMethodeServiceInvocable>());
    methodes.back()->Deserialiser(AFormateur, AFormat);
  }
  // Only a whole description replaces this one; it knows nothing local.
  FGuidService = guid;
  FNomService = std::move(nom);
  FMethodes = std::move(methodes);
  FFabriqueTransmetteur = nullptr;
}

void TInfoServiceInvocable::TracerInfoInvocation(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  Tracer(AFormateur, u"GuidService", FGuidService.Texte());
  Tracer(AFormateur, u"NomService", FNomService);
  AFormateur.DebutElement(u"Methodes");
  for (const auto& m : FMethodes)
  {
    AFormateur.DebutElement(u"Methode");
    m->TracerInfoInvocation(AFormateur, AFormat);
    AFormateur.FinElement();
  }
  AFormateur.FinElement();
}

void TInfoServiceInvocable::VerifierDescriptionRecue(TInfoServiceInvocable& ARecue)
{
  auto refuser = [&](const String& difference) {
    throw EDescriptionServiceIncompatible(Format(RS_DescriptionIncompatible_S_S, {FNomService, difference}));
  };
  if (ARecue.FGuidService != FGuidService)
    refuser(u"identifiant " + ARecue.FGuidService.Texte());
  if (ARecue.GetNombreMethodes() != GetNombreMethodes())
    refuser(u"nombre de méthodes");
  for (Integer i = 0; i < GetNombreMethodes(); ++i)
  {
    const String d = FMethodes[static_cast<std::size_t>(i)]->Difference(*ARecue.FMethodes[static_cast<std::size_t>(i)]);
    if (!d.empty())
      refuser(d);
  }
}

TTransmetteurService* TInfoServiceInvocable::CreerTransmetteur(IPuitsAppels* APuits) const
{
  return FFabriqueTransmetteur ? FFabriqueTransmetteur(APuits) : nullptr;
}
