// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "countries.h"

namespace Catalogue {

// The order is the order of the flag strip, close to alphabetical but not quite:
// never sort this table, sort a copy where a sorted view is wanted.
const std::array<const char *, CountryCount> Paises = {
    "Afeganistão", // 0
    "Africa do Sul", // 1
    "Albânia", // 2
    "Argélia", // 3
    "Alemanha", // 4
    "Andorra", // 5
    "Angola", // 6
    "Antígua e Barbuda", // 7
    "Arábia Saudita", // 8
    "Argentina", // 9
    "Arménia", // 10
    "Austrália", // 11
    "Austria", // 12
    "Azerbaijão", // 13
    "Bahamas", // 14
    "Bahrein", // 15
    "Bangladesh", // 16
    "Barbados", // 17
    "Bélgica", // 18
    "Belize", // 19
    "Benim", // 20
    "Bielorrússia", // 21
    "Birmânia", // 22
    "Bolívia", // 23
    "Bósnia e Herzegovina", // 24
    "Botsuana", // 25
    "Butão", // 26
    "Brasil", // 27
    "Brunei", // 28
    "Bulgária", // 29
    "Burkina Faso", // 30
    "Burundi", // 31
    "Camboja", // 32
    "Camarões", // 33
    "Canadá", // 34
    "Cabo Verde", // 35
    "Chile", // 36
    "China", // 37
    "Chipre", // 38
    "Colômbia", // 39
    "Comores", // 40
    "Congo", // 41
    "Coreia do Norte", // 42
    "Coreia do Sul", // 43
    "Costa Rica", // 44
    "Costa do Marfim", // 45
    "Croácia", // 46
    "Cuba", // 47
    "Dinamarca", // 48
    "Djibuti", // 49
    "Dominica", // 50
    "Egito", // 51
    "Emirados Árabes Unidos", // 52
    "Equador", // 53
    "Eritreia", // 54
    "Espanha", // 55
    "Estónia", // 56
    "Estado Unidos", // 57
    "Etiópia", // 58
    "Fiji", // 59
    "Finlândia", // 60
    "França", // 61
    "Gabão", // 62
    "Gâmbia", // 63
    "Geórgia", // 64
    "Gana", // 65
    "Grécia", // 66
    "Granada", // 67
    "Guatemala", // 68
    "Guiné", // 69
    "Guiné Bissau", // 70
    "Guiné Equatorial", // 71
    "Guiana", // 72
    "Haiti", // 73
    "Honduras", // 74
    "Hungria", // 75
    "India", // 76
    "Indonésia", // 77
    "Iraque", // 78
    "Irão", // 79
    "Irlanda", // 80
    "Islândia", // 81
    "Israel", // 82
    "Itália", // 83
    "Jamaica", // 84
    "Japão", // 85
    "Jordânia", // 86
    "Cazaquistão", // 87
    "Quénia", // 88
    "Quirguistão", // 89
    "Kiribati", // 90
    "Kosovo", // 91
    "Kuwait", // 92
    "Laos", // 93
    "Lesoto", // 94
    "Letónia", // 95
    "Líbano", // 96
    "Libéria", // 97
    "Líbia", // 98
    "Liechtenstein", // 99
    "Lituânia", // 100
    "Luxemburgo", // 101
    "Macedónia", // 102
    "Madagáscar", // 103
    "Malásia", // 104
    "Malauí", // 105
    "Maldivas", // 106
    "Mali", // 107
    "Malta", // 108
    "Marrocos", // 109
    "Ilhas Marshall", // 110
    "Maurícia", // 111
    "Mauritânia", // 112
    "México", // 113
    "Micronésia", // 114
    "Moldávia", // 115
    "Mónaco", // 116
    "Mongólia", // 117
    "Montenegro", // 118
    "Moçambique", // 119
    "Namíbia", // 120
    "Nauru", // 121
    "Nepal", // 122
    "Nicarágua", // 123
    "Níger", // 124
    "Nigéria", // 125
    "Noruega", // 126
    "Nova Zelândia", // 127
    "Omã", // 128
    "Uganda", // 129
    "Uzbequistão", // 130
    "Paquistão", // 131
    "Palau", // 132
    "Palestina", // 133
    "Panamá", // 134
    "Papua Nova Guiné", // 135
    "Paraguai", // 136
    "Países Baixos", // 137
    "Peru", // 138
    "Filipinas", // 139
    "Polónia", // 140
    "Portugal", // 141
    "Qatar", // 142
    "República Democrática do Congo", // 143
    "República Centro-Africana", // 144
    "República Dominicana", // 145
    "República Checa", // 146
    "Roménia", // 147
    "Reino Unido", // 148
    "Rússia", // 149
    "Ruanda", // 150
    "São Cristóvão", // 151
    "São Vicente", // 152
    "Santa Lúcia", // 153
    "San Marino", // 154
    "Salomão", // 155
    "El Salvador", // 156
    "Samoa", // 157
    "São Tomé e Príncipe", // 158
    "Senegal", // 159
    "Sérvia", // 160
    "Seychelles", // 161
    "Serra Leoa", // 162
    "Singapura", // 163
    "Eslováquia", // 164
    "Eslovénia", // 165
    "Somália", // 166
    "Sudão", // 167
    "Sudão do Sul", // 168
    "Sri Lanka", // 169
    "Suécia", // 170
    "Suíça", // 171
    "Suriname", // 172
    "Suazilândia", // 173
    "Síria", // 174
    "Tadjiquistão", // 175
    "Taiwan", // 176
    "Tanzânia", // 177
    "Chade", // 178
    "Tailândia", // 179
    "Timor Leste", // 180
    "Togo", // 181
    "Tonga", // 182
    "Trindade e Tobago", // 183
    "Tunísia", // 184
    "Turquemenistão", // 185
    "Turquia", // 186
    "Tuvalu", // 187
    "Ucrânia", // 188
    "Uruguai", // 189
    "Vanuatu", // 190
    "Vaticano", // 191
    "Venezuela", // 192
    "Vietnam", // 193
    "Iémen", // 194
    "Zâmbia", // 195
    "Zimbábue", // 196
};

// ISO 3166 code of the flag artwork for each entry above (Kosovo uses the
// user-assigned "xk"). scripts/make-flags reads this table to build the strip.
const std::array<const char *, CountryCount> FlagCodes = {
    "af", // 0 Afeganistão
    "za", // 1 Africa do Sul
    "al", // 2 Albânia
    "dz", // 3 Argélia
    "de", // 4 Alemanha
    "ad", // 5 Andorra
    "ao", // 6 Angola
    "ag", // 7 Antígua e Barbuda
    "sa", // 8 Arábia Saudita
    "ar", // 9 Argentina
    "am", // 10 Arménia
    "au", // 11 Austrália
    "at", // 12 Austria
    "az", // 13 Azerbaijão
    "bs", // 14 Bahamas
    "bh", // 15 Bahrein
    "bd", // 16 Bangladesh
    "bb", // 17 Barbados
    "be", // 18 Bélgica
    "bz", // 19 Belize
    "bj", // 20 Benim
    "by", // 21 Bielorrússia
    "mm", // 22 Birmânia
    "bo", // 23 Bolívia
    "ba", // 24 Bósnia e Herzegovina
    "bw", // 25 Botsuana
    "bt", // 26 Butão
    "br", // 27 Brasil
    "bn", // 28 Brunei
    "bg", // 29 Bulgária
    "bf", // 30 Burkina Faso
    "bi", // 31 Burundi
    "kh", // 32 Camboja
    "cm", // 33 Camarões
    "ca", // 34 Canadá
    "cv", // 35 Cabo Verde
    "cl", // 36 Chile
    "cn", // 37 China
    "cy", // 38 Chipre
    "co", // 39 Colômbia
    "km", // 40 Comores
    "cg", // 41 Congo
    "kp", // 42 Coreia do Norte
    "kr", // 43 Coreia do Sul
    "cr", // 44 Costa Rica
    "ci", // 45 Costa do Marfim
    "hr", // 46 Croácia
    "cu", // 47 Cuba
    "dk", // 48 Dinamarca
    "dj", // 49 Djibuti
    "dm", // 50 Dominica
    "eg", // 51 Egito
    "ae", // 52 Emirados Árabes Unidos
    "ec", // 53 Equador
    "er", // 54 Eritreia
    "es", // 55 Espanha
    "ee", // 56 Estónia
    "us", // 57 Estado Unidos
    "et", // 58 Etiópia
    "fj", // 59 Fiji
    "fi", // 60 Finlândia
    "fr", // 61 França
    "ga", // 62 Gabão
    "gm", // 63 Gâmbia
    "ge", // 64 Geórgia
    "gh", // 65 Gana
    "gr", // 66 Grécia
    "gd", // 67 Granada
    "gt", // 68 Guatemala
    "gn", // 69 Guiné
    "gw", // 70 Guiné Bissau
    "gq", // 71 Guiné Equatorial
    "gy", // 72 Guiana
    "ht", // 73 Haiti
    "hn", // 74 Honduras
    "hu", // 75 Hungria
    "in", // 76 India
    "id", // 77 Indonésia
    "iq", // 78 Iraque
    "ir", // 79 Irão
    "ie", // 80 Irlanda
    "is", // 81 Islândia
    "il", // 82 Israel
    "it", // 83 Itália
    "jm", // 84 Jamaica
    "jp", // 85 Japão
    "jo", // 86 Jordânia
    "kz", // 87 Cazaquistão
    "ke", // 88 Quénia
    "kg", // 89 Quirguistão
    "ki", // 90 Kiribati
    "xk", // 91 Kosovo
    "kw", // 92 Kuwait
    "la", // 93 Laos
    "ls", // 94 Lesoto
    "lv", // 95 Letónia
    "lb", // 96 Líbano
    "lr", // 97 Libéria
    "ly", // 98 Líbia
    "li", // 99 Liechtenstein
    "lt", // 100 Lituânia
    "lu", // 101 Luxemburgo
    "mk", // 102 Macedónia
    "mg", // 103 Madagáscar
    "my", // 104 Malásia
    "mw", // 105 Malauí
    "mv", // 106 Maldivas
    "ml", // 107 Mali
    "mt", // 108 Malta
    "ma", // 109 Marrocos
    "mh", // 110 Ilhas Marshall
    "mu", // 111 Maurícia
    "mr", // 112 Mauritânia
    "mx", // 113 México
    "fm", // 114 Micronésia
    "md", // 115 Moldávia
    "mc", // 116 Mónaco
    "mn", // 117 Mongólia
    "me", // 118 Montenegro
    "mz", // 119 Moçambique
    "na", // 120 Namíbia
    "nr", // 121 Nauru
    "np", // 122 Nepal
    "ni", // 123 Nicarágua
    "ne", // 124 Níger
    "ng", // 125 Nigéria
    "no", // 126 Noruega
    "nz", // 127 Nova Zelândia
    "om", // 128 Omã
    "ug", // 129 Uganda
    "uz", // 130 Uzbequistão
    "pk", // 131 Paquistão
    "pw", // 132 Palau
    "ps", // 133 Palestina
    "pa", // 134 Panamá
    "pg", // 135 Papua Nova Guiné
    "py", // 136 Paraguai
    "nl", // 137 Países Baixos
    "pe", // 138 Peru
    "ph", // 139 Filipinas
    "pl", // 140 Polónia
    "pt", // 141 Portugal
    "qa", // 142 Qatar
    "cd", // 143 República Democrática do Congo
    "cf", // 144 República Centro-Africana
    "do", // 145 República Dominicana
    "cz", // 146 República Checa
    "ro", // 147 Roménia
    "gb", // 148 Reino Unido
    "ru", // 149 Rússia
    "rw", // 150 Ruanda
    "kn", // 151 São Cristóvão
    "vc", // 152 São Vicente
    "lc", // 153 Santa Lúcia
    "sm", // 154 San Marino
    "sb", // 155 Salomão
    "sv", // 156 El Salvador
    "ws", // 157 Samoa
    "st", // 158 São Tomé e Príncipe
    "sn", // 159 Senegal
    "rs", // 160 Sérvia
    "sc", // 161 Seychelles
    "sl", // 162 Serra Leoa
    "sg", // 163 Singapura
    "sk", // 164 Eslováquia
    "si", // 165 Eslovénia
    "so", // 166 Somália
    "sd", // 167 Sudão
    "ss", // 168 Sudão do Sul
    "lk", // 169 Sri Lanka
    "se", // 170 Suécia
    "ch", // 171 Suíça
    "sr", // 172 Suriname
    "sz", // 173 Suazilândia
    "sy", // 174 Síria
    "tj", // 175 Tadjiquistão
    "tw", // 176 Taiwan
    "tz", // 177 Tanzânia
    "td", // 178 Chade
    "th", // 179 Tailândia
    "tl", // 180 Timor Leste
    "tg", // 181 Togo
    "to", // 182 Tonga
    "tt", // 183 Trindade e Tobago
    "tn", // 184 Tunísia
    "tm", // 185 Turquemenistão
    "tr", // 186 Turquia
    "tv", // 187 Tuvalu
    "ua", // 188 Ucrânia
    "uy", // 189 Uruguai
    "vu", // 190 Vanuatu
    "va", // 191 Vaticano
    "ve", // 192 Venezuela
    "vn", // 193 Vietnam
    "ye", // 194 Iémen
    "zm", // 195 Zâmbia
    "zw", // 196 Zimbábue
};

QString countryName(int k)
{
    return QString::fromUtf8(Paises.at(static_cast<std::size_t>(k)));
}

} // namespace Catalogue
